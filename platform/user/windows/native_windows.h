// The window system's side of a host that shows each top-level window as a
// native window: the list of top-level windows it is told before each wait,
// what the native side changed (a move by the window manager, activation,
// iconify and restore from a taskbar, a close request, the program losing
// the focus, a monitor unplugged) applied to the emulated windows.
#pragma once

#include "platform/host/host.h"
#include "platform/user/user.h"

namespace user {

struct Window;

// Asks the attached host for what it needs to show a new top-level window;
// false when the host cannot have it.
bool OpenNativeWindow(const Window& window);
// Tells the attached host about the top-level windows when they differ
// from what it was told last, and whether the mouse is captured.
void ReportWindowsToHost();
void HandleNativeWindowEvent(const host::InputEvent& event);

}  // namespace user
