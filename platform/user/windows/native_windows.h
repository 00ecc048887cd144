// The window system's side of a host that shows each top-level window as a
// native window: the list of top-level windows it is told before each wait,
// what the native side changed (a move by the window manager, activation,
// iconify and restore from a taskbar, a close request, the program losing
// the focus, a monitor unplugged) applied to the emulated windows.
#pragma once

#include "platform/host/host.h"
#include "platform/user/user.h"

namespace user {

// Tells the attached host about the top-level windows when they differ
// from what it was told last.
void ReportWindowsToHost();
void HandleNativeWindowEvent(const host::InputEvent& event);

}  // namespace user
