// Building the icon's surface.
#include "platform/host/sdl/icon_surface.h"

#include <SDL.h>

namespace host {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfaceHandle IconSurface(int width, int height, const std::uint32_t* pixels) {
  constexpr std::uint32_t kOpaque = 0xFF000000;
  if (width <= 0 || height <= 0 || pixels == nullptr) {
    return nullptr;
  }
  SurfaceHandle icon(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!icon) {
    return nullptr;
  }
  SDL_LockSurface(icon.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(icon->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * icon->pitch);
    for (int x = 0; x < width; ++x) {
      row[x] = pixels[static_cast<std::ptrdiff_t>(y) * width + x] | kOpaque;
    }
  }
  SDL_UnlockSurface(icon.get());
  return icon;
}

}  // namespace host
