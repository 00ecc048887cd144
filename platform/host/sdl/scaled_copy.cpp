// Integer scaling by rows: one scaled row is built from its source row, then
// copied into the scale - 1 rows beneath it, so each source pixel is read once.
#include "platform/host/sdl/scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

void ScaleRow(const std::uint32_t* source, int sourceX, int firstRun, int scale, std::uint32_t* out,
              int count) {
  int run = firstRun;
  while (count > 0) {
    const int n = std::min(run, count);
    std::fill_n(out, n, source[sourceX]);
    out += n;
    count -= n;
    ++sourceX;
    run = scale;
  }
}

}  // namespace

PixelRect CopyScaled(const Surface& screen, PixelRect rect, const Viewport& viewport,
                     WindowPixels target) {
  const PixelRect shown = viewport.ScreenToWindow(rect);
  if (shown.Empty()) {
    return {};
  }
  const int scale = viewport.Scale();
  const int width = shown.right - shown.left;
  const auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
  const int firstSourceX = (shown.left - viewport.OffsetX()) / scale;
  const int firstRun = viewport.OffsetX() + (firstSourceX + 1) * scale - shown.left;

  int y = shown.top;
  while (y < shown.bottom) {
    const int sourceY = (y - viewport.OffsetY()) / scale;
    const int blockEnd = std::min(shown.bottom, viewport.OffsetY() + (sourceY + 1) * scale);
    std::uint32_t* first = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + shown.left;
    const std::uint32_t* source = screen.Row(sourceY);
    if (scale == 1) {
      std::memcpy(first, source + firstSourceX, rowBytes);
    } else {
      ScaleRow(source, firstSourceX, firstRun, scale, first, width);
    }
    for (int copy = y + 1; copy < blockEnd; ++copy) {
      std::memcpy(target.pixels + static_cast<std::ptrdiff_t>(copy) * target.pitch + shown.left,
                  first, rowBytes);
    }
    y = blockEnd;
  }
  return shown;
}

}  // namespace host
