// Where a window is and in which state: moving and sizing with WM_MOVE and
// WM_SIZE, showing and hiding, and the minimised (an icon in the row at
// the bottom of the screen) and maximised states with the rectangle a
// window is restored to.
#pragma once

#include "platform/user/windows/window.h"

namespace user {

// Moves and sizes a window (rect in its parent's client coordinates) and
// tells it. The caller holds an ExposeScope.
void PlaceWindow(Window& window, const RECT& rect);
void Minimize(Window& window, bool activate);
void Maximize(Window& window, bool activate);
void Restore(Window& window, bool activate);
void SetShown(Window& window, bool shown);

// A client size as WM_SIZE reports it.
LPARAM ClientSizeParam(const Window& window);

}  // namespace user
