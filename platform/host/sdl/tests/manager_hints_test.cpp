// What the window manager is told the user may do with a native window.
#include "platform/host/sdl/manager_hints.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TopLevelWindow Window(bool sizable, bool maximizable, bool minimizable) {
  TopLevelWindow window;
  window.sizable = sizable;
  window.maximizable = maximizable;
  window.minimizable = minimizable;
  window.minSize = {100, 27};
  window.maxSize = {1608, 908};
  return window;
}

TEST(ManagerHints, ASizableWindowGetsItsTrackSizesAtTheScale) {
  const ManagerHints hints = HintsFor(Window(true, true, true), {20, 20, 220, 220}, 2);
  EXPECT_EQ(hints, (ManagerHints{{200, 54}, {3216, 1816}, true, true, true}));
}

TEST(ManagerHints, AWindowNotSizableKeepsItsSizeAndCannotBeMaximised) {
  // A maximise box without a sizing border: the manager could only
  // maximise it by sizing it, which it may not.
  const ManagerHints hints = HintsFor(Window(false, true, false), {40, 30, 340, 230}, 1);
  EXPECT_EQ(hints, (ManagerHints{{300, 200}, {300, 200}, false, false, false}));
}

TEST(ManagerHints, ASizableWindowWithoutAMaximiseBoxIsNotMaximised) {
  const ManagerHints hints = HintsFor(Window(true, false, true), {0, 0, 300, 200}, 1);
  EXPECT_TRUE(hints.resize);
  EXPECT_FALSE(hints.maximize);
}

}  // namespace
}  // namespace host
