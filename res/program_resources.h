// The clock's resources: the icon and accelerator table "Telra" and the
// dialogs "MESSAGEDLG" and "ABOUT". Registered with the window system once,
// before the application object is created.
#pragma once

namespace res {

void RegisterProgramResources();

}  // namespace res
