// Integer scaling by rows: one scaled row is built from its source row, then
// copied into the scale - 1 rows beneath it, so each source pixel is read once.
#include "platform/host/sdl/scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

template <int Scale>
void RepeatFixed(const std::uint32_t* source, std::uint32_t* out, int pixels) {
  for (int i = 0; i < pixels; ++i) {
    const std::uint32_t value = source[i];
    for (int k = 0; k < Scale; ++k) {
      out[k] = value;
    }
    out += Scale;
  }
}

void Repeat(const std::uint32_t* source, std::uint32_t* out, int pixels, int scale) {
  // The common scales get loops the compiler unrolls.
  switch (scale) {
    case 2:
      RepeatFixed<2>(source, out, pixels);
      return;
    case 3:
      RepeatFixed<3>(source, out, pixels);
      return;
    case 4:
      RepeatFixed<4>(source, out, pixels);
      return;
    default:
      for (int i = 0; i < pixels; ++i) {
        std::fill_n(out + static_cast<std::ptrdiff_t>(i) * scale, scale, source[i]);
      }
  }
}

// One window row from source pixels starting at `sourceX`, of which the
// first is cut to `firstRun` window pixels by the left edge of what is shown
// and the last may be cut by the right edge.
void ScaleRow(const std::uint32_t* source, int sourceX, int firstRun, int scale, std::uint32_t* out,
              int count) {
  const int head = std::min(firstRun, count);
  std::fill_n(out, head, source[sourceX]);
  out += head;
  count -= head;
  ++sourceX;
  const int whole = count / scale;
  Repeat(source + sourceX, out, whole, scale);
  out += static_cast<std::ptrdiff_t>(whole) * scale;
  count -= whole * scale;
  if (count > 0) {
    std::fill_n(out, count, source[sourceX + whole]);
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
    std::uint32_t* first =
        target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + shown.left;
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
