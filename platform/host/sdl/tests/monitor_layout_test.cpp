// The desktop's monitors in screen pixels: divided by the scale, whole
// pixels only, cut to the screen, one as large as the screen when none lies
// on it.
#include "platform/host/sdl/monitor_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(MonitorLayout, MonitorsAreTheScreenPixelsWhollyInsideThem) {
  struct Case {
    const char* name;
    std::vector<Monitor> display;
    int scale;
    PixelSize screen;
    std::vector<Monitor> expected;
  };
  const Case cases[] = {
      {"two side by side at scale 1",
       {{{0, 0, 1280, 720}, false}, {{1280, 0, 2560, 720}, true}},
       1,
       {2560, 720},
       {{{0, 0, 1280, 720}, false}, {{1280, 0, 2560, 720}, true}}},
      {"odd edges at scale 2: partial pixels are left out",
       {{{0, 0, 1921, 1080}, true}, {{1921, 0, 3840, 1081}, false}},
       2,
       {1920, 540},
       {{{0, 0, 960, 540}, true}, {{961, 0, 1920, 540}, false}}},
      {"cut to the screen, and one off it dropped",
       {{{-100, 0, 800, 600}, true}, {{3000, 0, 4000, 600}, false}},
       1,
       {1600, 600},
       {{{0, 0, 800, 600}, true}}},
      {"none: the screen", {}, 2, {800, 600}, {{{0, 0, 800, 600}, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScreenMonitors(c.display, c.scale, c.screen), c.expected);
  }
}

TEST(MonitorLayout, ScreenPixelsInsideRoundInwardsAlsoLeftOfTheOrigin) {
  EXPECT_EQ(ScreenPixelsInside({-3, -4, 5, 7}, 2), (PixelRect{-1, -2, 2, 3}));
  EXPECT_EQ(ScreenPixelsInside({0, 24, 1600, 900}, 1), (PixelRect{0, 24, 1600, 900}));
}

}  // namespace
}  // namespace host
