// The about box "ABOUT".
#pragma once

namespace res {

void RegisterAboutDialogTemplate();

}  // namespace res
