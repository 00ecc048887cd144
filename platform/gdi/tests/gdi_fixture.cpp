// Helpers of the GDI tests.
#include "platform/gdi/tests/gdi_fixture.h"

#include <algorithm>
#include <cstring>

namespace gdi::testing {

// Measures what a test drew on the fixture's screen, manages a bitmap selected into its own memory
// DC, and writes pixels out as PNG files for a failed comparison. The measuring helpers compare
// raw 0xRRGGBB screen values, not COLORREFs.
int ScreenTest::CountNot(std::uint32_t background, RECT rect) const {
  int count = 0;
  // Cut to the screen, so a rectangle reaching past it is allowed and an empty one counts 0.
  for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, kHeight); ++y) {
    for (int x = std::max(rect.left, 0); x < std::min(rect.right, kWidth); ++x) {
      count += At(x, y) != background ? 1 : 0;
    }
  }
  return count;
}

RECT ScreenTest::InkBounds(std::uint32_t background) const {
  // Starts inside out so that the first differing pixel sets all four sides: (3, 4) alone gives
  // {3, 4, 4, 5}. With no such pixel it stays {160, 120, 0, 0}.
  RECT bounds{kWidth, kHeight, 0, 0};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (At(x, y) != background) {
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
      }
    }
  }
  return bounds;
}

// A fresh memory DC holds a monochrome bitmap, so a bitmap compatible with
// it is monochrome; one compatible with the display (no DC) is in colour.
MemoryBitmap::MemoryBitmap(int width, int height, bool monochrome)
    : m_dc(CreateCompatibleDC(HDC())),
      m_bitmap(CreateCompatibleBitmap(monochrome ? m_dc : HDC(), width, height)),
      m_previous(SelectObject(m_dc, m_bitmap)) {}

MemoryBitmap::~MemoryBitmap() {
  // A selected bitmap can't be deleted, so the former one goes back first.
  SelectObject(m_dc, m_previous);
  DeleteDC(m_dc);
  DeleteObject(m_bitmap);
}

void ScreenTest::Dump(const std::string& name) const { WritePng(m_screen, name + ".png"); }

// `pixels` must hold at least width * height values, row by row without gaps.
void DumpPixels(const std::vector<std::uint32_t>& pixels, int width, int height,
                const std::string& name) {
  host::Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    std::memcpy(surface.Row(y), pixels.data() + static_cast<std::size_t>(y) * width,
                static_cast<std::size_t>(width) * sizeof(std::uint32_t));
  }
  WritePng(surface, name + ".png");
}

}  // namespace gdi::testing
