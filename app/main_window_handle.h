// The main window's system window, for the code that runs without a window
// object at hand (the clock timer's procedure). Set by the main window's
// set-up; null before.
#pragma once

#include "platform/user/user.h"

namespace app {

HWND MainWindowHandle();
void SetMainWindowHandle(HWND window);

}  // namespace app
