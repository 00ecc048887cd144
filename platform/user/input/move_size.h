// Moving and sizing a window as a user does it: dragging the caption or a
// border with the mouse, or the Move and Size commands of the system menu
// with the arrow keys (Enter keeps, Escape goes back). The window follows
// live; the loop is modal on the application's queue.
#pragma once

#include "platform/user/windows/window.h"

namespace user {

// `hit`: HTCAPTION to move, a border's HT value to size from it, or
// HTNOWHERE for the keyboard commands (`command` SC_MOVE or SC_SIZE).
// Returns whether the window moved or changed size.
bool RunMoveSize(Window& window, WPARAM command, int hit, bool byMouse);

// Holds a caption button down while the mouse is on it; true when the
// button was released on it.
bool TrackCaptionButton(Window& window, int hit);

}  // namespace user
