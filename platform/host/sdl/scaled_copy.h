// Copies a changed rectangle of the emulated screen into a window's pixels,
// each screen pixel becoming a scale x scale block (nearest neighbour).
#pragma once

#include <cstdint>

#include "platform/host/sdl/screen_layout.h"
#include "platform/host/surface.h"

namespace host {

// A window's 32-bit pixels: `pitch` is the distance between rows in pixels.
struct WindowPixels {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
};

// Writes the window pixels that show `rect` of `screen` and returns them
// (cut to the window; empty when nothing of it is visible).
PixelRect CopyScaled(const Surface& screen, PixelRect rect, const Viewport& viewport,
                     WindowPixels target);

}  // namespace host
