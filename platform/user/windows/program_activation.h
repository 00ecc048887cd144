// Whether the program is the one the user works with among the desktop's
// programs. When the user's focus leaves every window of the program (the
// host says so), the program is deactivated as Windows 3.1 deactivates an
// application: its active window loses the activation (WM_NCACTIVATE, so
// its caption greys, and WM_ACTIVATE), every top-level window hears
// WM_ACTIVATEAPP FALSE, and no window of it stays active or focused. The
// next activation of one of its windows (a click on it, the window
// manager's focus on it) first tells every top-level window WM_ACTIVATEAPP
// TRUE.
#pragma once

namespace user {

void DeactivateProgram();
// A window of the program is about to become active: a deactivated
// program is announced as active again first.
void ProgramActivating();

}  // namespace user
