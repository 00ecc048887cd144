// Update regions and the screen's repair: what must be repainted when
// windows move, appear or vanish (there are no backing stores), WM_PAINT
// from update regions, and the device contexts handed out on windows, kept
// in step when the windows under them change. Each of the three has its
// file: update_regions.cpp, screen_repair.cpp, dc_list.cpp.
#pragma once

#include <optional>

#include "platform/gdi/region.h"
#include "platform/user/windows/window.h"

namespace user {

// Adds to a window's update region (client coordinates). Children are
// invalidated where they lie in it unless the window clips them.
void InvalidateClient(Window& window, const gdi::Region& region, bool erase);

// A change of window positions, sizes, visibility or z-order. Made before
// the change; when the outermost one ends, every window that shows more
// than before is repaired: frames redrawn, client areas invalidated, the
// desktop repainted, and held DCs moved to their windows' new places.
class ExposeScope {
 public:
  ExposeScope();
  ~ExposeScope();
  ExposeScope(const ExposeScope&) = delete;
  ExposeScope& operator=(const ExposeScope&) = delete;
};

// The next window whose update region asks for WM_PAINT, parents before
// their children; limited to `filter` and its children when given.
std::optional<HWND> WindowToPaint(HWND filter);
// A window was shown: the update region it kept while hidden asks for
// painting again.
void UpdateRegionsMayShow();

// Redraws the frames of the window's shown children (and theirs), which a
// parent's painting may have covered.
void RepaintChildFrames(const Window& window);

// Moves every held DC to its window's current place and visible region.
void RefreshHeldDCs();
// The DC held on a window whose handle value has these low 16 bits: what a
// message that carries an HDC in its 16-bit wParam means.
HDC HeldDCFromWParam(WPARAM wParam);
// Releases what a window being destroyed still holds.
void ForgetWindowDCs(HWND window);

// Sends WM_PAINT; a procedure that leaves the update region as it was is
// taken to have painted, so it is not asked again and again.
LRESULT SendPaintMessage(HWND window);

void PaintDesktop(const gdi::Region& region);

}  // namespace user
