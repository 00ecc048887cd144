// The program's icon "Telra", the class icon of the main window.
#pragma once

namespace res {

void RegisterTelraIcon();

}  // namespace res
