// Shutting the window system down resets the whole machine: a second run in
// the same process finds none of the first run's windows, timers, classes or
// GDI objects, and the first run's handles name nothing of the second.
#include <gtest/gtest.h>

#include "platform/gdi/screen.h"
#include "platform/user/tests/logging_window.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

TEST(MachineReset, ASecondRunStartsAsTheFirst) {
  std::size_t objectsAtStart = 0;
  HWND firstWindow;
  HMENU firstMenu;
  HBRUSH firstBrush;
  HDC firstDC;
  {
    telra_testing::Machine machine{{.startMilliseconds = 1000}};
    objectsAtStart = gdi::LiveObjectCount();
    RegisterLoggingClass("FirstRun");
    firstWindow = CreateWindow("FirstRun", "First", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                               100, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(firstWindow);
    ASSERT_NE(SetTimer(firstWindow, 1, 100, nullptr), 0u);
    firstMenu = GetSystemMenu(firstWindow, FALSE);
    // Left behind on purpose.
    firstBrush = CreateSolidBrush(RGB(1, 2, 3));
    firstDC = GetDC(HWND());
    EXPECT_EQ(LiveTimerCount(), 1u);
  }
  telra_testing::Machine machine{{.startMilliseconds = 1000}};
  EXPECT_EQ(LiveTimerCount(), 0u);
  EXPECT_EQ(LiveWindowCount(), 0u);
  EXPECT_EQ(gdi::LiveObjectCount(), objectsAtStart);
  EXPECT_FALSE(CreateWindow("FirstRun", "Again", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, HWND(),
                            HMENU(), HINSTANCE(), nullptr))
      << "the first run's class is gone with its machine";

  // The second run makes what the first did; the first run's handles name none of it.
  RegisterLoggingClass("SecondRun");
  const HWND window = CreateWindow("SecondRun", "Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                   200, 100, HWND(), HMENU(), HINSTANCE(), nullptr);
  ASSERT_TRUE(window);
  const HMENU menu = GetSystemMenu(window, FALSE);
  const HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  const HDC dc = GetDC(HWND());
  EXPECT_FALSE(IsWindow(firstWindow));
  char text[16] = {};
  EXPECT_EQ(GetWindowText(firstWindow, text, sizeof text), 0) << text;
  EXPECT_EQ(GetMenuItemCount(firstMenu), -1);
  EXPECT_FALSE(DeleteObject(firstBrush));
  EXPECT_FALSE(ReleaseDC(HWND(), firstDC));
  // What the second run made is all still there.
  EXPECT_TRUE(IsWindow(window));
  EXPECT_GT(GetMenuItemCount(menu), 0);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(ReleaseDC(HWND(), dc));
}

}  // namespace
}  // namespace user::testing
