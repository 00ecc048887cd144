// A small screen attached to GDI, DCs onto it, and image helpers shared by
// the GDI tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"

namespace gdi::testing {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() : m_screen(kWidth, kHeight) { AttachScreen(m_screen); }
  ~ScreenTest() override {
    for (HDC dc : m_dcs) {
      DeleteDC(dc);
    }
  }

  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  // A window DC whose origin is `origin` and which sees `visible`.
  HDC WindowDC(POINT origin = {}, const Region& visible = Region(RECT{0, 0, kWidth, kHeight}),
               HWND owner = HWND(7)) {
    HDC dc = CreateWindowDC(owner, origin, visible);
    m_dcs.push_back(dc);
    return dc;
  }
  void Clear(COLORREF color) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        m_screen.Row(y)[x] = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
      }
    }
    m_screen.TakeDirty();
  }
  std::uint32_t At(int x, int y) const { return m_screen.Pixel(x, y); }
  // Every pixel of the screen, row by row.
  std::vector<std::uint32_t> ScreenPixels() const {
    return {m_screen.Row(0), m_screen.Row(0) + std::ptrdiff_t{kWidth} * kHeight};
  }
  // Pixels that differ from `background` inside `rect`.
  int CountNot(std::uint32_t background, RECT rect) const;
  RECT InkBounds(std::uint32_t background) const;
  void Dump(const std::string& name) const;

  host::Surface m_screen;
  std::vector<HDC> m_dcs;
};

// A bitmap of the display's format (or monochrome) selected into a memory DC
// of its own; both go with it.
class MemoryBitmap {
 public:
  MemoryBitmap(int width, int height, bool monochrome = false);
  ~MemoryBitmap();
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;
  HDC Dc() const { return m_dc; }
  HBITMAP Bitmap() const { return m_bitmap; }

 private:
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_previous;
};

// Writes pixels as a PNG beside the test binary, for a failing comparison.
void DumpPixels(const std::vector<std::uint32_t>& pixels, int width, int height,
                const std::string& name);

}  // namespace gdi::testing
