// The desktop's monitors in the emulated screen's pixels: each monitor's
// display pixels divided by the scale, whole screen pixels only, cut to the
// screen.
#pragma once

#include <vector>

#include "platform/host/host.h"
#include "platform/host/sdl/screen_layout.h"

namespace host {

// The screen pixels wholly inside a rectangle of display pixels.
PixelRect ScreenPixelsInside(PixelRect display, int scale);

// `display` as the display has them, in display pixels; when none lies on
// the screen, one monitor as large as the screen.
std::vector<Monitor> ScreenMonitors(const std::vector<Monitor>& display, int scale,
                                    PixelSize screen);

}  // namespace host
