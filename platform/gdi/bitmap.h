// A device-dependent bitmap: pixels in the display's format, or a monochrome
// bitmap whose pixels are only black or white.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/pixels.h"

namespace gdi {

// Larger requests are refused rather than attempted.
inline constexpr int kMaxBitmapSide = 16384;
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 24;

class Bitmap {
 public:
  // Filled with black; the caller checks the size with Fits first.
  Bitmap(int width, int height, bool monochrome);

  static bool Fits(std::int64_t width, std::int64_t height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Monochrome() const { return m_monochrome; }
  std::uint32_t* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
  const std::uint32_t* Row(int y) const {
    return m_pixels.data() + static_cast<std::size_t>(y) * m_width;
  }
  PixelView View() { return {m_pixels.data(), m_width, m_height, m_width}; }

 private:
  int m_width;
  int m_height;
  bool m_monochrome;
  std::vector<std::uint32_t> m_pixels;
};

}  // namespace gdi
