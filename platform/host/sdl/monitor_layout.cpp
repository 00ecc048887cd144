// Display monitors to screen monitors.
#include "platform/host/sdl/monitor_layout.h"

namespace host {

PixelRect ScreenPixelsInside(PixelRect display, int scale) {
  return {FloorDivide(display.left + scale - 1, scale), FloorDivide(display.top + scale - 1, scale),
          FloorDivide(display.right, scale), FloorDivide(display.bottom, scale)};
}

std::vector<Monitor> ScreenMonitors(const std::vector<Monitor>& display, int scale,
                                    PixelSize screen) {
  std::vector<Monitor> monitors;
  for (const Monitor& monitor : display) {
    const PixelRect inside = ScreenPixelsInside(monitor.rect, scale);
    const PixelRect onScreen = Intersect(inside, {0, 0, screen.width, screen.height});
    if (!onScreen.Empty()) {
      monitors.push_back(Monitor{onScreen, monitor.primary});
    }
  }
  if (monitors.empty()) {
    return {Monitor{{0, 0, screen.width, screen.height}, true}};
  }
  return monitors;
}

}  // namespace host
