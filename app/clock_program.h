// The clock program's start: the international settings, then the
// application object with its main window and message loop.
#pragma once

namespace app {

// `showCommand`: SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED.
// Returns the exit code, 0 after a normal close.
int RunClockProgram(int showCommand);

}  // namespace app
