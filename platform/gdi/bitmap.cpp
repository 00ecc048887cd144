// Bitmap storage.
#include "platform/gdi/bitmap.h"

namespace gdi {

// Stores one 32-bit word a pixel, monochrome or not, and limits sizes.
Bitmap::Bitmap(int width, int height, bool monochrome)
    : m_width(width),
      m_height(height),
      m_monochrome(monochrome),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlackPixel) {}

bool Bitmap::Fits(std::int64_t width, std::int64_t height) {
  // Sides are tested before the product: 16384 x 1024 fits, 16384 x 1025 fails.
  return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
         width * height <= kMaxBitmapPixels;
}

}  // namespace gdi
