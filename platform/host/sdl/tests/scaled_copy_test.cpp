// Scaled copies of changed rectangles, checked pixel by pixel against the
// plain definition: window pixel (x, y) shows screen pixel
// ((x - offset) / scale, (y - offset) / scale).
#include "platform/host/sdl/scaled_copy.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

// Copies rectangles of a numbered screen into a window buffer filled with this marker, then works
// out every window pixel again by division and compares. The marker shows stray writes as well as
// missing ones, since Numbered gives these small screens values of at most 9019. The viewport
// supplies the offsets for both the copy and the check.
constexpr std::uint32_t kUntouched = 0xDEADBEEF;

// Each pixel's value names its place: (3, 2) holds 2003. Values stay distinct while the width is
// at most 1000.
Surface Numbered(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      surface.Row(y)[x] = static_cast<std::uint32_t>(y * 1000 + x);
    }
  }
  return surface;
}

struct Case {
  const char* name;
  ScreenLayout layout;
  PixelSize window;
  PixelRect rect;
};

TEST(CopyScaled, WritesExactlyTheBlocksOfTheRectangle) {
  const Case cases[] = {
      {"unscaled", {{20, 10}, 1}, {20, 10}, {3, 2, 9, 7}},
      {"scale 2", {{20, 10}, 2}, {40, 20}, {3, 2, 9, 7}},
      {"scale 3, whole screen", {{20, 10}, 3}, {60, 30}, {0, 0, 20, 10}},
      {"letterboxed", {{20, 10}, 2}, {47, 25}, {0, 0, 20, 10}},
      {"cut at the right and bottom", {{20, 10}, 3}, {50, 20}, {10, 4, 20, 10}},
      {"one pixel", {{20, 10}, 4}, {80, 40}, {19, 9, 20, 10}},
      {"scale 5, cut mid-block", {{20, 10}, 5}, {98, 47}, {2, 1, 20, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Surface screen = Numbered(c.layout.screen.width, c.layout.screen.height);
    const Viewport viewport(c.layout, c.window);
    // The pitch counts pixels, not bytes. Being wider than the window, it puts a copy that steps
    // by the window's width on the wrong places from the second row on.
    const int pitch = c.window.width + 3;  // rows padded, as window surfaces may be
    std::vector<std::uint32_t> window(static_cast<std::size_t>(pitch * c.window.height),
                                      kUntouched);

    const PixelRect written = CopyScaled(screen, c.rect, viewport, {window.data(), pitch});
    EXPECT_EQ(written, viewport.ScreenToWindow(c.rect));

    for (int y = 0; y < c.window.height; ++y) {
      for (int x = 0; x < c.window.width; ++x) {
        const int sx = (x - viewport.OffsetX()) / c.layout.scale;
        const int sy = (y - viewport.OffsetY()) / c.layout.scale;
        // The offsets are tested first because division rounds toward zero: one pixel into the
        // border gives -1 / 2 = 0, which would pass for column 0.
        const bool inside = x >= viewport.OffsetX() && y >= viewport.OffsetY() &&
                            sx >= c.rect.left && sx < c.rect.right && sy >= c.rect.top &&
                            sy < c.rect.bottom;
        const std::uint32_t expected = inside ? screen.Pixel(sx, sy) : kUntouched;
        // ASSERT ends the whole test at the first wrong pixel instead of reporting thousands.
        ASSERT_EQ(window[static_cast<std::size_t>(y * pitch + x)], expected) << x << "," << y;
      }
    }
  }
}

TEST(CopyScaled, RectangleOutsideTheWindowWritesNothing) {
  const Surface screen = Numbered(20, 10);
  // At scale 2 this window shows only 10 x 5 screen pixels; the rectangle starts at (12, 6),
  // window pixel (24, 12), beyond both edges.
  const Viewport viewport({{20, 10}, 2}, {20, 10});
  std::vector<std::uint32_t> window(200, kUntouched);
  EXPECT_TRUE(CopyScaled(screen, {12, 6, 20, 10}, viewport, {window.data(), 20}).Empty());
  EXPECT_EQ(std::count(window.begin(), window.end(), kUntouched), 200);
}

}  // namespace
}  // namespace host
