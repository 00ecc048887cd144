// Shutting the window system down resets the whole machine: a second run in
// the same process finds none of the first run's windows, timers, classes or
// GDI objects, and its handles name nothing of the first.
#include <gtest/gtest.h>

#include "platform/gdi/screen.h"
#include "platform/user/tests/logging_window.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

TEST(MachineReset, ASecondRunStartsAsTheFirst) {
  std::size_t objectsAtStart = 0;
  {
    telra_testing::Machine machine{{.startMilliseconds = 1000}};
    objectsAtStart = gdi::LiveObjectCount();
    RegisterLoggingClass("FirstRun");
    const HWND window = CreateWindow("FirstRun", "First", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                     200, 100, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(window);
    ASSERT_NE(SetTimer(window, 1, 100, nullptr), 0u);
    CreateSolidBrush(RGB(1, 2, 3));  // left behind on purpose
    EXPECT_EQ(LiveTimerCount(), 1u);
  }
  telra_testing::Machine machine{{.startMilliseconds = 1000}};
  EXPECT_EQ(LiveTimerCount(), 0u);
  EXPECT_EQ(LiveWindowCount(), 0u);
  EXPECT_EQ(gdi::LiveObjectCount(), objectsAtStart);
  EXPECT_FALSE(CreateWindow("FirstRun", "Again", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, HWND(),
                            HMENU(), HINSTANCE(), nullptr))
      << "the first run's class is gone with its machine";
}

}  // namespace
}  // namespace user::testing
