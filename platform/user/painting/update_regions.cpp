// Update regions: what each window must still paint, how InvalidateRect,
// ValidateRect and GetUpdateRect change and read it, and the paint search
// that turns it into WM_PAINT.
#include "platform/user/painting/painting.h"

#include <optional>

#include "platform/kernel/machine_context.h"
#include "platform/user/painting/update_region.h"
#include "platform/user/windows/geometry.h"

namespace user {
namespace {

// False only when no shown window but the desktop has an update region,
// so the queue's paint search, asked on every message, can skip the walk.
// Update regions grow only through MarkUpdate, and a hidden window's region
// counts again once it is shown (UpdateRegionsMayShow); the walk that finds
// none clears it. A hidden window left with a region (a list box filled
// while its dialog is hidden) would otherwise have every message walk the
// windows.
struct UpdatesPendingTag;
bool& UpdatesPending() { return kernel::MachineState<bool, UpdatesPendingTag>(); }

}  // namespace

RECT ClientBounds(const Window& window) {
  return RECT{0, 0, window.client.right - window.client.left,
              window.client.bottom - window.client.top};
}

void MarkUpdate(Window& window, const gdi::Region& region) {
  window.update.Union(region);
  UpdatesPending() = true;
}

void InvalidateClient(Window& window, const gdi::Region& region, bool erase) {
  gdi::Region clipped = region;
  clipped.Intersect(ClientBounds(window));
  if (clipped.Empty()) {
    return;
  }
  MarkUpdate(window, clipped);
  window.eraseBackground = window.eraseBackground || erase;
  if ((window.style & WS_CLIPCHILDREN) != 0) {
    return;
  }
  for (Window* child : window.children) {
    if (!child->Visible()) {
      continue;
    }
    gdi::Region part = clipped;
    const int dx = child->client.left;
    const int dy = child->client.top;
    part.Offset(-dx, -dy);
    InvalidateClient(*child, part, erase);
  }
}

namespace {

// Parents before children, top-level windows topmost first.
struct PaintSearch {
  const Window* filter;
  const Window* found = nullptr;
  bool pending = false;  // some window other than the desktop has an update region
};

// Walks every shown window, so that a search that finds nothing also tells
// whether any of them has an update region left.
void FindToPaint(const Window& window, bool inside, bool shown, PaintSearch& search) {
  inside = inside || &window == search.filter;
  shown = shown && window.Visible();
  if (shown && !window.update.Empty() && !IsDesktop(window)) {
    search.pending = true;
    if (inside) {
      search.found = &window;
      return;
    }
  }
  if (!shown) {
    return;
  }
  for (const Window* child : window.children) {
    FindToPaint(*child, inside, shown, search);
    if (search.found != nullptr) {
      return;
    }
  }
}

}  // namespace

void UpdateRegionsMayShow() { UpdatesPending() = true; }

std::optional<HWND> WindowToPaint(HWND filter) {
  if (!UpdatesPending()) {
    return std::nullopt;
  }
  const Window* wanted = filter ? LookUp(filter) : nullptr;
  if (filter && wanted == nullptr) {
    return std::nullopt;
  }
  PaintSearch search{wanted};
  FindToPaint(Desktop(), wanted == nullptr, true, search);
  UpdatesPending() = search.pending;
  return search.found != nullptr ? std::optional<HWND>(search.found->handle) : std::nullopt;
}

LRESULT SendPaintMessage(HWND handle) {
  const Window* window = LookUp(handle);
  if (window == nullptr) {
    return 0;
  }
  const gdi::Region before = window->update;
  const LRESULT result = SendMessage(handle, WM_PAINT, 0, 0);
  // A paint procedure that neither painted nor validated would be asked forever.
  if (Window* after = LookUp(handle); after != nullptr && after->update == before) {
    after->update.Clear();
    after->eraseBackground = false;
  }
  return result;
}

}  // namespace user

void InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
  if (!handle) {
    for (user::Window* top : user::Desktop().children) {
      InvalidateRect(top->handle, nullptr, erase);
    }
    return;
  }
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return;
  }
  const gdi::Region region(rect != nullptr ? *rect : user::ClientBounds(*window));
  user::InvalidateClient(*window, region, erase != FALSE);
}

void ValidateRect(HWND handle, const RECT* rect) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return;
  }
  if (rect == nullptr) {
    window->update.Clear();
  } else {
    window->update.Subtract(*rect);
  }
  if (window->update.Empty()) {
    window->eraseBackground = false;
  }
}

void UpdateWindow(HWND handle) {
  const user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return;
  }
  while (const auto next = user::WindowToPaint(handle)) {
    user::SendPaintMessage(*next);
  }
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL erase) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return FALSE;
  }
  gdi::Region region = window->update;
  region.Intersect(user::ClientBounds(*window));
  if (rect != nullptr) {
    *rect = region.Empty() ? RECT{} : region.Bounds();
  }
  if (erase != FALSE && !region.Empty() && window->eraseBackground) {
    const HDC dc = GetDC(handle);
    // The procedure may destroy the window.
    if (SendMessage(handle, WM_ERASEBKGND, LOWORD(dc.value), 0) != 0 &&
        (window = user::LookUp(handle)) != nullptr) {
      window->eraseBackground = false;
    }
    ReleaseDC(handle, dc);
  }
  return region.Empty() ? FALSE : TRUE;
}
