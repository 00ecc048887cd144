// The choice of screen size and scale for displays and options, and the
// viewport's mapping between window and screen pixels.
#include "platform/host/sdl/screen_layout.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Checks the way from a display size and the two options to a layout, and from a layout to pixel
// positions. ReadableScale gives the scale used when no option is set, LayoutRefusal returns a
// message for options that do not fit or nothing, and ChooseLayout returns a layout even for sizes
// the refusal turns down. Viewport then centres the scaled screen in a window and maps points and
// rectangles both ways.
TEST(ReadableScale, GrowsOnlyPastFullHdInBothDirections) {
  // 1920x1200 is taller than 1920x1080 but no wider and stays at 1; 2560x1440 is larger both ways
  // and gets 2.
  const struct {
    PixelSize display;
    int scale;
  } cases[] = {
      {{800, 600}, 1},   {{1366, 768}, 1},  {{1920, 1080}, 1},
      {{1920, 1200}, 1}, {{2560, 1080}, 1},  // ultra-wide: not taller, so texts stay as they are
      {{2560, 1440}, 2}, {{3840, 2160}, 2}, {{5120, 2880}, 3},
      {{7680, 4320}, 4}, {{640, 480}, 1},   {{320, 200}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadableScale(c.display), c.scale) << c.display.width << "x" << c.display.height;
  }
}

TEST(LayoutRefusal, NamesWhatDoesNotFitAndTheScalesThatWould) {
  // An empty option means it was not given. The hints follow from the division: 1920x1080 at 3 is
  // 640x360, too low, while at 2 it is 960x540, which still holds 640x480.
  const struct {
    PixelSize display;
    std::optional<PixelSize> screen;
    std::optional<int> scale;
    const char* refusal;  // null: accepted
  } cases[] = {
      {{1920, 1080}, std::nullopt, std::nullopt, nullptr},
      {{1920, 1080}, std::nullopt, 2, nullptr},
      {{1920, 1080},
       std::nullopt,
       3,
       "--scale 3 leaves a screen of 640x360, smaller than 640x480: the display has 1920x1080 "
       "(scales that fit: 1, 2)"},
      {{600, 400},
       std::nullopt,
       1,
       "--scale 1 leaves a screen of 600x400, smaller than 640x480: the display has 600x400 "
       "(no scale fits: the display is smaller than 640x480)"},
      {{1600, 900}, PixelSize{800, 600}, 1, nullptr},
      {{1600, 900},
       PixelSize{800, 600},
       2,
       "--screen 800x600 at --scale 2 needs 1600x1200 pixels and the display has 1600x900 "
       "(scales that fit: 1)"},
      {{1024, 768},
       PixelSize{1280, 1024},
       std::nullopt,
       "--screen 1280x1024 does not fit: the display has 1024x768"},
      {{1024, 768},
       PixelSize{1280, 1024},
       1,
       "--screen 1280x1024 at --scale 1 needs 1280x1024 pixels and the display has 1024x768 "
       "(no scale fits)"},
  };
  for (const auto& c : cases) {
    const auto refusal = LayoutRefusal(c.display, c.screen, c.scale);
    if (c.refusal == nullptr) {
      // The message is evaluated only when the expectation fails, so an empty refusal is not
      // dereferenced.
      EXPECT_FALSE(refusal) << *refusal;
    } else {
      EXPECT_EQ(refusal.value_or("(accepted)"), c.refusal);
    }
  }
}

TEST(ChooseLayout, FillsTheDisplayAtTheReadableScale) {
  EXPECT_EQ(ChooseLayout({1920, 1080}, std::nullopt, std::nullopt),
            (ScreenLayout{{1920, 1080}, 1}));
  EXPECT_EQ(ChooseLayout({2560, 1440}, std::nullopt, std::nullopt), (ScreenLayout{{1280, 720}, 2}));
  // An odd pixel left over is not shown rather than half a screen pixel.
  EXPECT_EQ(ChooseLayout({2561, 1441}, std::nullopt, std::nullopt), (ScreenLayout{{1280, 720}, 2}));
}

TEST(ChooseLayout, NeverGoesBelowTheSmallestScreenTheProgramFits) {
  EXPECT_EQ(ChooseLayout({600, 400}, std::nullopt, std::nullopt), (ScreenLayout{{640, 480}, 1}));
  // 1920 / 4 = 480 and 1080 / 4 = 270 are both raised to the minimum; the scale is kept, although
  // the result needs 2560x1920 pixels.
  EXPECT_EQ(ChooseLayout({1920, 1080}, std::nullopt, 4), (ScreenLayout{{640, 480}, 4}));
}

TEST(ChooseLayout, ScaleOptionDividesTheDisplay) {
  EXPECT_EQ(ChooseLayout({1920, 1080}, std::nullopt, 1), (ScreenLayout{{1920, 1080}, 1}));
  EXPECT_EQ(ChooseLayout({1920, 1080}, std::nullopt, 2), (ScreenLayout{{960, 540}, 2}));
  // The option wins over the readable scale, which is 2 for this display.
  EXPECT_EQ(ChooseLayout({3840, 2160}, std::nullopt, 1), (ScreenLayout{{3840, 2160}, 1}));
}

TEST(ChooseLayout, ScreenOptionTakesTheLargestScaleThatFits) {
  // The width would allow 1920 / 640 = 3, the height only 1080 / 480 = 2 whole times; the smaller
  // one counts.
  EXPECT_EQ(ChooseLayout({1920, 1080}, PixelSize{640, 480}, std::nullopt),
            (ScreenLayout{{640, 480}, 2}));
  EXPECT_EQ(ChooseLayout({3840, 2160}, PixelSize{640, 480}, std::nullopt),
            (ScreenLayout{{640, 480}, 4}));
  // Larger than the display: shown unscaled, the window system cuts it.
  EXPECT_EQ(ChooseLayout({1024, 768}, PixelSize{1280, 1024}, std::nullopt),
            (ScreenLayout{{1280, 1024}, 1}));
  // With both options given neither is adjusted, even though 800 x 3 = 2400 is wider than the
  // display.
  EXPECT_EQ(ChooseLayout({1920, 1080}, PixelSize{800, 600}, 3), (ScreenLayout{{800, 600}, 3}));
}

TEST(Viewport, MapsWindowPixelsThroughTheScaleAndTheLetterbox) {
  // 100 x 50 at scale 2 in a 220 x 110 window: 10 and 5 pixels of border.
  const Viewport viewport({{100, 50}, 2}, {220, 110});
  EXPECT_EQ(viewport.OffsetX(), 10);
  EXPECT_EQ(viewport.OffsetY(), 5);
  EXPECT_EQ(viewport.WindowToScreen({10, 5}), (PixelPoint{0, 0}));
  EXPECT_EQ(viewport.WindowToScreen({11, 6}), (PixelPoint{0, 0}));
  EXPECT_EQ(viewport.WindowToScreen({12, 7}), (PixelPoint{1, 1}));
  // The last pixel inside the borders: (209 - 10) / 2 = 99 and (104 - 5) / 2 = 49.
  EXPECT_EQ(viewport.WindowToScreen({209, 104}), (PixelPoint{99, 49}));
  // In the border, clamped to the screen's edge.
  EXPECT_EQ(viewport.WindowToScreen({9, 4}), (PixelPoint{0, 0}));
  EXPECT_EQ(viewport.WindowToScreen({0, 0}), (PixelPoint{0, 0}));
  EXPECT_EQ(viewport.WindowToScreen({219, 109}), (PixelPoint{99, 49}));
  // Captured mouse outside the window.
  EXPECT_EQ(viewport.WindowToScreen({-50, 300}), (PixelPoint{0, 49}));

  // Right and bottom are exclusive on both sides: left 1 * 2 + 10 = 12, right 3 * 2 + 10 = 16, top
  // 2 * 2 + 5 = 9, bottom 4 * 2 + 5 = 13.
  EXPECT_EQ(viewport.ScreenToWindow({1, 2, 3, 4}), (PixelRect{12, 9, 16, 13}));
  // A screen pixel to the middle of its window pixels, which map back to it.
  EXPECT_EQ(viewport.ScreenToWindow(PixelPoint{1, 2}), (PixelPoint{13, 10}));
  EXPECT_EQ(viewport.WindowToScreen(viewport.ScreenToWindow(PixelPoint{99, 49})),
            (PixelPoint{99, 49}));
}

TEST(Viewport, SmallerWindowKeepsTheTopLeftAndCutsTheRest) {
  // The scaled screen needs 200 x 100, more than the window has, so the offsets stop at 0 instead
  // of going negative.
  const Viewport viewport({{100, 50}, 2}, {150, 80});
  EXPECT_EQ(viewport.OffsetX(), 0);
  EXPECT_EQ(viewport.OffsetY(), 0);
  // The far corner would be (200, 100) and is cut to the window's 150 x 80.
  EXPECT_EQ(viewport.ScreenToWindow({60, 30, 100, 50}), (PixelRect{120, 60, 150, 80}));
  // Column 80 starts at window pixel 160, past the right edge at 150, so nothing is left.
  EXPECT_TRUE(viewport.ScreenToWindow({80, 45, 100, 50}).Empty());
}

}  // namespace
}  // namespace host
