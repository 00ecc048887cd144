// The application's message queue: posted messages, the quit request and
// the input messages made from host events; WM_PAINT and WM_TIMER are made
// on demand when nothing else waits. GetMessage waits on the host until
// the next input event or timer deadline.
#pragma once

#include "platform/user/user.h"

namespace user {

// A message as the queue holds it: stamped with the time and the cursor
// position now.
MSG StampedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostInputMessage(const MSG& message);
// Drops what is queued for a window being destroyed.
void ForgetQueuedMessages(HWND window);

// One pass of the host: presents and waits for input until `deadline`, or
// only looks when `poll`. Returns whether an event came.
bool PumpHost(bool poll);

}  // namespace user
