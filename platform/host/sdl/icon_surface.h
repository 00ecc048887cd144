// Icons as SDL surfaces, for the window manager to show on a taskbar and in
// window lists: the program's own, or a minimised window's icon as the
// window system paints it on its screen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/surface.h"

struct SDL_Surface;

namespace host {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// `pixels` are 0x00RRGGBB, rows side by side; null for an empty icon.
SurfaceHandle IconSurface(int width, int height, const std::uint32_t* pixels);

// An icon's pixels as the window system painted them on its screen.
struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows side by side; none when empty

  bool Empty() const { return pixels.empty(); }
  bool operator==(const IconPicture&) const = default;
};
// The part `rect` of the screen (cut to it); empty when none of it is there.
IconPicture IconPictureOf(const Surface& screen, PixelRect rect);

}  // namespace host
