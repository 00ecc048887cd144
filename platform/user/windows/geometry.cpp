// Screen positions and visible regions of windows, and the regions kept
// while no window changes.
#include "platform/user/windows/geometry.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/windows/metrics.h"

namespace user {

RECT OffsetRect(RECT rect, int dx, int dy) {
  return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
  if (RectEmpty(result)) {
    return RECT{};
  }
  return result;
}

bool RectContains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
         point.y < rect.bottom;
}

bool RectEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

POINT ClientOrigin(const Window& window) {
  POINT origin{window.client.left, window.client.top};
  for (const Window* parent = window.parent; parent != nullptr && !IsDesktop(*parent);
       parent = parent->parent) {
    origin.x += parent->client.left;
    origin.y += parent->client.top;
  }
  return origin;
}

POINT WindowOrigin(const Window& window) {
  const POINT client = ClientOrigin(window);
  return POINT{client.x - (window.client.left - window.rect.left),
               client.y - (window.client.top - window.rect.top)};
}

RECT ScreenWindowRect(const Window& window) {
  const POINT origin = WindowOrigin(window);
  return OffsetRect(window.rect, origin.x - window.rect.left, origin.y - window.rect.top);
}

RECT ScreenClientRect(const Window& window) {
  const POINT origin = ClientOrigin(window);
  return OffsetRect(window.client, origin.x - window.client.left, origin.y - window.client.top);
}

RECT IconTitleRect(const Window& window) {
  const RECT icon = ScreenWindowRect(window);
  const int left = (icon.left + icon.right - window.iconTitleSize.cx) / 2;
  return RECT{left, icon.bottom + 2, left + window.iconTitleSize.cx,
              icon.bottom + 2 + window.iconTitleSize.cy};
}

gdi::Region Covered(const Window& window) {
  gdi::Region region(ScreenWindowRect(window));
  if (window.Iconic() && IsTopLevel(window)) {
    region.Union(IconTitleRect(window));
  }
  return region;
}

bool IsShown(const Window& window) {
  for (const Window* w = &window; w != nullptr; w = w->parent) {
    if (!w->Visible()) {
      return false;
    }
  }
  return true;
}

RECT ScreenBounds() {
  const host::Surface& screen = gdi::Screen();
  return RECT{0, 0, screen.Width(), screen.Height()};
}

namespace {

// Takes away what the shown siblings above `window` cover.
void SubtractSiblingsAbove(const Window& window, gdi::Region& region) {
  for (const Window* sibling : window.parent->children) {
    if (sibling == &window) {
      break;
    }
    if (sibling->Visible()) {
      region.Subtract(Covered(*sibling));
    }
  }
}

// The regions computed since the last change of what they are made of,
// the most recent last. A ticker asks for its window's DC 46 times a second
// while nothing moves.
struct KeptRegion {
  HWND window;
  Area area = Area::Whole;
  int screenWidth = 0;  // the screen may change size without a window changing
  int screenHeight = 0;
  gdi::Region region;
};
constexpr std::size_t kKeptRegions = 8;

struct KeptRegionsTag;
std::vector<KeptRegion>& KeptRegions() {
  return kernel::MachineState<std::vector<KeptRegion>, KeptRegionsTag>();
}

gdi::Region ComputeVisibleRegion(const Window& window, Area area) {
  if (IsDesktop(window)) {
    return VisibleDesktop();
  }
  if (!IsShown(window)) {
    return gdi::Region();
  }
  gdi::Region region =
      area == Area::Client ? gdi::Region(ScreenClientRect(window)) : Covered(window);
  if (area == Area::Frame) {
    region.Subtract(ScreenClientRect(window));
  }
  const Window* w = &window;
  for (; !IsTopLevel(*w); w = w->parent) {
    region.Intersect(ScreenClientRect(*w->parent));
    if ((w->style & WS_CLIPSIBLINGS) != 0) {
      SubtractSiblingsAbove(*w, region);
    }
  }
  region.Intersect(ScreenBounds());
  SubtractSiblingsAbove(*w, region);
  if (area == Area::Client && (window.style & WS_CLIPCHILDREN) != 0) {
    for (const Window* child : window.children) {
      if (child->Visible()) {
        region.Subtract(ScreenWindowRect(*child));
      }
    }
  }
  return region;
}

}  // namespace

void GeometryChanged() { KeptRegions().clear(); }

gdi::Region VisibleRegion(const Window& window, Area area) {
  const host::Surface& screen = gdi::Screen();
  std::vector<KeptRegion>& kept = KeptRegions();
  for (const KeptRegion& entry : kept) {
    if (entry.window == window.handle && entry.area == area &&
        entry.screenWidth == screen.Width() && entry.screenHeight == screen.Height()) {
      return entry.region;
    }
  }
  gdi::Region region = ComputeVisibleRegion(window, area);
  if (!window.handle) {
    return region;  // not in the table yet: nothing to find it by
  }
  if (kept.size() >= kKeptRegions) {
    kept.erase(kept.begin());
  }
  kept.push_back({window.handle, area, screen.Width(), screen.Height(), region});
  return region;
}

gdi::Region VisibleDesktop() {
  gdi::Region region(ScreenBounds());
  for (const Window* top : Desktop().children) {
    if (top->Visible()) {
      region.Subtract(Covered(*top));
    }
  }
  return region;
}

Window& WindowAt(POINT point) {
  Window* found = &Desktop();
  for (Window* top : Desktop().children) {
    if (top->Visible() && Covered(*top).Contains(point.x, point.y)) {
      found = top;
      break;
    }
  }
  return DeepestChildAt(*found, point);
}

Window& DeepestChildAt(Window& window, POINT point) {
  Window* found = &window;
  bool descended = true;
  while (descended && !found->Iconic()) {
    descended = false;
    if (!RectContains(ScreenClientRect(*found), point)) {
      break;
    }
    for (Window* child : found->children) {
      if (child->Visible() && RectContains(ScreenWindowRect(*child), point)) {
        found = child;
        descended = true;
        break;
      }
    }
  }
  return *found;
}

}  // namespace user
