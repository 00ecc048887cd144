// The keys that switch between programs' windows, taken before any window
// sees them: Ctrl+Esc opens the Task List, Alt+Esc sends the active window
// to the bottom and activates the next, and Alt+Tab (3.1's fast switching)
// shows the window it would switch to in a box while Alt is held.
#pragma once

#include "platform/user/user.h"

namespace user {

// A key went down or up (the key state already says so). True when the
// key was used here and no window is to get it.
bool HandleSwitchKey(WORD key, bool down);

// Opens the Task List, as Ctrl+Esc does: through the active window's Switch
// To... (posted, so it opens from the program's own queue).
void OpenTaskList();

// Activates a program's window as Switch To and Alt+Tab do (an icon is
// restored when `restoreIcon`, as Alt+Esc does not).
void SwitchToWindow(HWND window, bool restoreIcon);

// The class of the Alt+Tab box, which never takes the activation.
inline constexpr char kSwitchBoxClassName[] = "#32771";
void RegisterSwitchBoxClass();

}  // namespace user
