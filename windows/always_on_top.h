// Always on top: command_id::kAlwaysOnTop puts the main window into the topmost band of
// the window order and takes it out again, with a check mark on its item.
// Windows 3.0 has no topmost band; there the command is refused.
#pragma once

#include "platform/user/user.h"
#include "res/command_ids.h"

namespace windows {

// True while the main window is topmost. The main window's set-up sets it
// false.
bool AlwaysOnTop();
void SetAlwaysOnTop(bool onTop);

void ToggleAlwaysOnTop(HWND mainWindow);

}  // namespace windows
