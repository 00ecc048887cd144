// The monitors from the host, the choice of one for a window or a point,
// and the rescue of windows that no monitor shows.
#include "platform/user/windows/monitors.h"

#include <algorithm>
#include <climits>

#include "platform/user/input/input.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/placement.h"

namespace user {
namespace {

RECT RectOf(const host::PixelRect& rect) {
  return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

long long AreaOf(const RECT& rect) {
  return RectEmpty(rect)
             ? 0
             : static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

// How far apart two rectangles are, across plus down: 0 when they touch.
int GapBetween(const RECT& a, const RECT& b) {
  const int across = std::max({0, b.left - a.right, a.left - b.right});
  const int down = std::max({0, b.top - a.bottom, a.top - b.bottom});
  return across + down;
}

// The part of a window that is shown: of a minimised one, where it goes back to.
RECT PlaceOf(const Window& window) {
  return window.Iconic() && window.normalRectValid ? window.normalRect : ShownPart(window);
}

// Half of it or more lies on the monitors. Less than that is seen as left
// behind on a monitor that went: the window manager may have pulled the
// edge of such a window onto what remains before the window system hears
// of the change.
bool MostlyOnMonitors(const RECT& rect, const std::vector<MonitorArea>& monitors) {
  const RECT spot = RectEmpty(rect) ? RECT{rect.left, rect.top, rect.left + 1, rect.top + 1} : rect;
  long long shown = 0;
  for (const MonitorArea& monitor : monitors) {
    shown += AreaOf(IntersectRects(spot, monitor.monitor));
  }
  return 2 * shown >= AreaOf(spot);
}

}  // namespace

RECT WorkArea() {
  if (host::Host* host = AttachedHost()) {
    return RectOf(host->WorkArea());
  }
  return ScreenBounds();
}

std::vector<MonitorArea> Monitors() {
  std::vector<MonitorArea> monitors;
  const RECT work = WorkArea();
  if (host::Host* host = AttachedHost()) {
    for (const host::Monitor& monitor : host->Monitors()) {
      const RECT rect = RectOf(monitor.rect);
      if (RectEmpty(rect)) continue;
      const RECT part = IntersectRects(work, rect);
      monitors.push_back(MonitorArea{rect, RectEmpty(part) ? rect : part, monitor.primary});
    }
  }
  if (monitors.empty()) {
    monitors.push_back(MonitorArea{ScreenBounds(), work, true});
  }
  const auto primary = std::find_if(monitors.begin(), monitors.end(),
                                    [](const MonitorArea& monitor) { return monitor.primary; });
  for (auto it = monitors.begin(); it != monitors.end(); ++it) {
    it->primary = primary == monitors.end() ? it == monitors.begin() : it == primary;
  }
  return monitors;
}

MonitorArea MonitorOf(const RECT& rect) {
  const std::vector<MonitorArea> monitors = Monitors();
  const MonitorArea* best = nullptr;
  long long bestArea = 0;
  int bestGap = INT_MAX;
  for (const MonitorArea& monitor : monitors) {
    const long long area = AreaOf(IntersectRects(rect, monitor.monitor));
    const int gap = GapBetween(rect, monitor.monitor);
    if (best == nullptr || area > bestArea || (bestArea == 0 && area == 0 && gap < bestGap)) {
      best = &monitor;
      bestArea = area;
      bestGap = gap;
    }
  }
  return *best;
}

MonitorArea MonitorAt(POINT point) {
  return MonitorOf(RECT{point.x, point.y, point.x + 1, point.y + 1});
}

MonitorArea MonitorOfWindow(const Window& window) { return MonitorOf(PlaceOf(window)); }

MonitorArea MonitorForOwned(HWND owner) {
  Window* window = LookUp(owner);
  return window != nullptr ? MonitorOfWindow(TopLevelOf(*window)) : MonitorAt(CursorPoint());
}

RECT MovedInto(const RECT& rect, const RECT& area) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const int left = std::clamp(rect.left, area.left, std::max(area.left, area.right - width));
  const int top = std::clamp(rect.top, area.top, std::max(area.top, area.bottom - height));
  return RECT{left, top, left + width, top + height};
}

RECT CentredIn(const RECT& area, int width, int height) {
  const int left = area.left + (area.right - area.left - width) / 2;
  const int top = area.top + (area.bottom - area.top - height) / 2;
  return MovedInto(RECT{left, top, left + width, top + height}, area);
}

void MoveWindowsOntoMonitors() {
  const std::vector<MonitorArea> monitors = Monitors();
  const MonitorArea primary = *std::find_if(
      monitors.begin(), monitors.end(), [](const MonitorArea& monitor) { return monitor.primary; });
  for (const HWND handle : WindowsInZOrder()) {
    Window* window = LookUp(handle);
    if (window == nullptr || !IsTopLevel(*window) || MostlyOnMonitors(PlaceOf(*window), monitors)) {
      continue;
    }
    if (window->normalRectValid && !MostlyOnMonitors(window->normalRect, monitors)) {
      window->normalRect = MovedInto(window->normalRect, primary.work);
    }
    if (window->Zoomed()) {
      MaximizeInto(*window, primary.work, false);
    } else if (!window->Iconic()) {
      const RECT moved = MovedInto(window->rect, primary.work);
      SetWindowPos(handle, HWND(), moved.left, moved.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

}  // namespace user
