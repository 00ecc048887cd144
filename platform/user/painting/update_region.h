// What the painting files share of a window's update region: the client
// area it is kept in, and the one way it grows.
#pragma once

#include "platform/gdi/region.h"
#include "platform/user/windows/window.h"

namespace user {

// The window's client area in client coordinates.
RECT ClientBounds(const Window& window);

// Adds to the window's update region, so that the paint search looks again.
void MarkUpdate(Window& window, const gdi::Region& region);

}  // namespace user
