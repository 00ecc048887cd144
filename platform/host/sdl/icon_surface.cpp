// Building the icon's surface.
#include "platform/host/sdl/icon_surface.h"

#include <SDL.h>

#include <vector>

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

IconPicture IconPictureOf(const Surface& screen, PixelRect rect) {
  const PixelRect cut = Intersect(rect, {0, 0, screen.Width(), screen.Height()});
  if (cut.Empty()) {
    return {};
  }
  IconPicture picture{cut.right - cut.left, cut.bottom - cut.top, {}};
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = cut.top; y < cut.bottom; ++y) {
    picture.pixels.insert(picture.pixels.end(), screen.Row(y) + cut.left,
                          screen.Row(y) + cut.right);
  }
  return picture;
}

}  // namespace host
