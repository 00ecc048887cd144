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
// Maximises onto the monitor that holds the most of the window (of a
// minimised one, of the place it goes back to).
void Maximize(Window& window, bool activate);
// Maximises into `workArea`, as the window's WM_GETMINMAXINFO answer says.
void MaximizeInto(Window& window, const RECT& workArea, bool activate);
void Restore(Window& window, bool activate);
void SetShown(Window& window, bool shown);

// What a native window shows of a window: all of it, but of a maximised
// top-level window only the part inside the work area it fills, so its
// frame stays off the screen as on Windows.
RECT ShownPart(const Window& window);

// A client size as WM_SIZE reports it.
LPARAM ClientSizeParam(const Window& window);

}  // namespace user
