// Where windows are on the screen and which of their pixels are visible:
// windows clip each other in z-order, children clip to their parent's
// client area, and a hidden ancestor hides everything below it.
#pragma once

#include "platform/gdi/region.h"
#include "platform/user/windows/window.h"

namespace user {

RECT OffsetRect(RECT rect, int dx, int dy);
RECT IntersectRects(const RECT& a, const RECT& b);
bool RectContains(const RECT& rect, POINT point);
bool RectEmpty(const RECT& rect);
// The whole screen, in screen coordinates.
RECT ScreenBounds();

POINT ClientOrigin(const Window& window);  // screen position of client (0, 0)
POINT WindowOrigin(const Window& window);  // screen position of the window's corner
RECT ScreenWindowRect(const Window& window);
RECT ScreenClientRect(const Window& window);
// The label under a minimised window's icon, in screen coordinates.
RECT IconTitleRect(const Window& window);
// What a window covers on the screen: its rectangle, and a minimised
// window's title under its icon.
gdi::Region Covered(const Window& window);

bool IsShown(const Window& window);  // visible with all its ancestors

enum class Area { Whole, Client, Frame };
// The visible pixels of a part of the window, in screen coordinates; kept
// until the next GeometryChanged.
gdi::Region VisibleRegion(const Window& window, Area area);
// What visible regions are made of changed: a window's rectangles, styles
// (visible, minimised, clipping, frame), place in the z-order or in the
// tree, or a minimised window's title. Every such change calls it.
void GeometryChanged();
// The desktop pixels no top-level window covers.
gdi::Region VisibleDesktop();

// The deepest shown window under a screen point (the desktop when none).
Window& WindowAt(POINT point);
// The deepest shown window under a screen point, from `window` down.
Window& DeepestChildAt(Window& window, POINT point);

}  // namespace user
