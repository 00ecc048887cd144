// The active top-level window, the keyboard focus and the mouse capture:
// WM_ACTIVATE and WM_NCACTIVATE on a change of active window, WM_SETFOCUS
// and WM_KILLFOCUS on a change of focus.
#pragma once

#include "platform/user/windows/window.h"

namespace user {

// Makes a top-level window active (null: none); `how` is WA_ACTIVE or
// WA_CLICKACTIVE. Brings it to the top of its band.
void Activate(Window* window, WPARAM how);
// When `leaving` is hidden, minimised or destroyed while active: its
// owner, else the topmost shown window that can take it, becomes active.
void ActivateNext(Window& leaving);
// Forgets focus, capture and activation held by a window going away.
void ForgetActivation(Window& window);
Window* ActiveWindow();
// Windows of the window system itself (menus) that never become active.
bool IsSystemWindow(const Window& window);

}  // namespace user
