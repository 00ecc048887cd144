// The display's pixel format (32-bit 0x00RRGGBB) and views onto rows of such
// pixels, shared by the screen and by bitmaps. Monochrome bitmaps keep the
// same format with only black and white in it, so blits need one code path.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/kernel/windows_types.h"

namespace gdi {

inline constexpr std::uint32_t kBlackPixel = 0x000000;
inline constexpr std::uint32_t kWhitePixel = 0xFFFFFF;

// COLORREF is 0x00BBGGRR; the high byte (palette-index flags) is ignored.
constexpr std::uint32_t PixelFromColor(COLORREF color) {
  return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}
constexpr COLORREF ColorFromPixel(std::uint32_t pixel) {
  return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}
// A colour drawn on a monochrome surface becomes the nearer of black and white.
constexpr std::uint32_t MonoPixelFromColor(COLORREF color) {
  const unsigned sum = GetRValue(color) * 30u + GetGValue(color) * 59u + GetBValue(color) * 11u;
  return sum >= 12750u ? kWhitePixel : kBlackPixel;
}

// Pixels of a screen or bitmap, `stride` pixels from one row to the next.
struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
  std::uint32_t* Row(int y) const { return pixels + y * stride; }
};

// One pixel value over a rectangle that lies inside the view. A wide one
// fills its first row and copies it to the others, as the copy runs wider;
// a narrow one (a blank's cell) fills each row, cheaper than a copy's call.
inline void FillPixels(const PixelView& view, const RECT& rect, std::uint32_t pixel) {
  constexpr int kCopiedWidth = 32;
  const int width = rect.right - rect.left;
  if (width < kCopiedWidth) {
    for (int y = rect.top; y < rect.bottom; ++y) {
      std::fill_n(view.Row(y) + rect.left, width, pixel);
    }
    return;
  }
  std::uint32_t* first = view.Row(rect.top) + rect.left;
  std::fill_n(first, width, pixel);
  for (int y = rect.top + 1; y < rect.bottom; ++y) {
    std::memcpy(view.Row(y) + rect.left, first, static_cast<std::size_t>(width) * sizeof(pixel));
  }
}

}  // namespace gdi
