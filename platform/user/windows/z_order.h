// The order of sibling windows, topmost first. Top-level windows form two
// bands, the topmost ones above the rest, and a window's owned windows are
// kept directly above it.
#pragma once

#include "platform/user/windows/window.h"

namespace user {

bool IsTopmost(const Window& window);
// Puts a new window in place: top-level windows on top of their band,
// children at the bottom (so creation order is the order of GW_HWNDNEXT).
void InsertNewWindow(Window& window);
void Unlink(Window& window);
void BringToTop(Window& window);
// To the bottom of its band, the windows it owns kept directly above it.
void SendToBottom(Window& window);
void PlaceBelow(Window& window, Window& above);
// Sets or clears the topmost band of a window and the windows it owns.
void SetTopmost(Window& window, bool topmost);

}  // namespace user
