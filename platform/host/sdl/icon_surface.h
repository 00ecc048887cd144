// The program's icon as an SDL surface, for the window manager to show on
// a taskbar and in window lists.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace host {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// `pixels` are 0x00RRGGBB, rows side by side; null for an empty icon.
SurfaceHandle IconSurface(int width, int height, const std::uint32_t* pixels);

}  // namespace host
