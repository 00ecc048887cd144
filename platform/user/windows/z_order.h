// The order of sibling windows, topmost first. Top-level windows form two
// bands, the topmost ones above the rest; an owned window always lies above
// its owner, and a window that moves takes what it owns in its band along.
#pragma once

#include "platform/user/windows/window.h"

namespace user {

bool IsTopmost(const Window& window);
// Puts a new window in place: top-level windows on top of their band,
// children at the bottom (so creation order is the order of GW_HWNDNEXT).
void InsertNewWindow(Window& window);
void Unlink(Window& window);
void BringToTop(Window& window);
// To the bottom of its band, or of what lies above its owner.
void SendToBottom(Window& window);
// Directly below `above`, as far as the band and the owner allow.
void PlaceBelow(Window& window, Window& above);
// Sets or clears the topmost band of a window and the windows it owns; a
// window leaving the band takes its owners out of it too. Each window goes
// to the end of its new band that faces the other.
void SetTopmost(Window& window, bool topmost);

}  // namespace user
