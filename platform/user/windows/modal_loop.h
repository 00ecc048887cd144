// The pieces that the window system's own modal loops share: the dialog
// loop, and the tracking loops of moving, sizing, caption buttons and the
// menu popup. They read the application's queue, so timers and paints go on
// while the user works in them.
#pragma once

#include <functional>

#include "platform/user/user.h"

namespace user {

// The next message of the application's queue; false when the program is
// quitting, with the quit posted again for the loop outside.
bool NextModalMessage(MSG& message);

// Holds the mouse for `captureWindow` and gives each message to `step`
// until it returns false or `whileAlive` is destroyed. The capture is then
// released, and the capture held before comes back. False when the loop was
// abandoned instead (the program quits or is asked to close): what it
// tracked is then to be undone, as Escape would.
bool TrackModally(HWND captureWindow, HWND whileAlive, const std::function<bool(MSG&)>& step);

// What a tracking loop does with a message it does not use: key releases
// and characters are swallowed (the loop has the keyboard), the rest goes
// to its window.
void DispatchWhileTracking(const MSG& message);

}  // namespace user
