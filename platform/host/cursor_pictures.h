// The pictures of the window system's pointer shapes, drawn here as the
// window system draws them (a white arrow with a black edge, the hourglass,
// sizing arrows in black with a white edge) rather than taken from the host
// desktop's theme. A real pointer cannot invert what lies under it, so the
// I-beam is black with a white edge too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct CursorPicture {
  int width = 0;
  int height = 0;
  int hotX = 0;  // the pixel that points
  int hotY = 0;
  // Row by row, 0xAARRGGBB: opaque black, opaque white or transparent.
  std::vector<std::uint32_t> pixels;
};

// The picture of a shape named as Host::ShowCursorShape names it; the arrow
// for a name it does not know (a program's own cursor).
CursorPicture CursorPictureOf(const std::string& name);

// Each picture scaled up by a whole `factor`, its hot spot with it.
CursorPicture Scaled(const CursorPicture& picture, int factor);

}  // namespace host
