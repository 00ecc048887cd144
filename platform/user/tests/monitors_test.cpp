// The window system on a host of two monitors side by side on one screen,
// and a window's own least, greatest and maximised sizes: maximise fills
// the work area of the monitor that holds the window, boxes centre on their
// owner's monitor (ownerless: the pointer's), a window left on a monitor
// that went comes back onto the primary one, and the window manager's size
// keeps to the window's WM_GETMINMAXINFO answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/tests/dialog_targets.h"
#include "platform/user/tests/settle.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user {
namespace {

constexpr int kFrame = 4;  // SM_CXFRAME
constexpr RECT kLeftWork{0, 0, 1280, 690};
constexpr RECT kRightWork{1280, 0, 2560, 690};
constexpr UINT kOpenBox = WM_USER;  // lParam: nonzero for an ownerless box

RECT Inflated(const RECT& rect, int by) {
  return RECT{rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

host::PixelRect PixelRectOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// A window that answers WM_GETMINMAXINFO as `Limits()` says, when it says so.
struct Limits {
  bool answer = false;
  POINT maxSize{300, 200};
  POINT maxPosition{10, 10};
  POINT minTrack{150, 100};
  POINT maxTrack{400, 300};
};
Limits& TheLimits() {
  static Limits limits;
  return limits;
}

LRESULT MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETMINMAXINFO && TheLimits().answer) {
    auto* info = static_cast<MINMAXINFO*>(PointerFromLParam(lParam));
    info->ptMaxSize = TheLimits().maxSize;
    info->ptMaxPosition = TheLimits().maxPosition;
    info->ptMinTrackSize = TheLimits().minTrack;
    info->ptMaxTrackSize = TheLimits().maxTrack;
    return 0;
  }
  if (message == kOpenBox) {
    MessageBox(lParam != 0 ? HWND() : window, "Zone", "Box", MB_OK);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class MonitorsTest : public ::testing::Test {
 protected:
  MonitorsTest() : m_machine({.width = 2560, .height = 720}) {
    TheLimits() = Limits{};
    m_machine.Host().SetWorkArea({0, 0, 2560, 690});
    m_machine.Host().SetMonitors({{{0, 0, 1280, 720}, true}, {{1280, 0, 2560, 720}, false}});
  }

  HWND MakeWindow(const RECT& place) {
    return testing::MakeOwnerWindow("MonitorsMain", MainProc, "Main", place);
  }

  RECT RectOf(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
  }

  // Runs the program's loop until the host has heard of what the steps did.
  void Settle() { testing::Settle(m_machine); }

  void SendNative(host::InputKind kind, HWND window, const RECT& rect = {}) {
    host::InputEvent event;
    event.kind = kind;
    event.window = window.value;
    event.x = rect.left;
    event.y = rect.top;
    event.width = rect.right - rect.left;
    event.height = rect.bottom - rect.top;
    m_machine.Send(event);
    Settle();
  }

  const host::TopLevelWindow* Reported(HWND window) {
    for (const host::TopLevelWindow& reported : m_machine.Host().Windows()) {
      if (reported.id == window.value) return &reported;
    }
    return nullptr;
  }

  telra_testing::Machine m_machine;
};

TEST_F(MonitorsTest, MaximiseFillsTheWorkAreaOfTheMonitorThatHoldsMostOfTheWindow) {
  struct Case {
    const char* name;
    RECT place;
    RECT work;
  };
  const Case cases[] = {
      {"on the left monitor", {100, 100, 500, 400}, kLeftWork},
      {"on the right monitor", {1500, 100, 1900, 400}, kRightWork},
      {"across the bezel, more on the left", {1000, 100, 1400, 400}, kLeftWork},
      {"across the bezel, more on the right", {1100, 100, 1500, 400}, kRightWork},
      {"below the work area, on the right", {2000, 700, 2300, 720}, kRightWork},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND window = MakeWindow(c.place);
    ShowWindow(window, SW_SHOWMAXIMIZED);
    EXPECT_EQ(RectOf(window), Inflated(c.work, kFrame));
    Settle();
    // The native side gets the part inside the work area, the frame left off.
    ASSERT_NE(Reported(window), nullptr);
    EXPECT_EQ(Reported(window)->rect, PixelRectOf(c.work));
    EXPECT_TRUE(Reported(window)->zoomed);
    ShowWindow(window, SW_RESTORE);
    EXPECT_EQ(RectOf(window), c.place);
    DestroyWindow(window);
  }
}

TEST_F(MonitorsTest, AMinimisedWindowRestoredMaximisedGoesToTheMonitorOfItsPlace) {
  const HWND window = MakeWindow({1500, 100, 1900, 400});
  ShowWindow(window, SW_SHOWMAXIMIZED);
  ShowWindow(window, SW_MINIMIZE);
  ShowWindow(window, SW_RESTORE);
  EXPECT_TRUE(IsZoomed(window));
  EXPECT_EQ(RectOf(window), Inflated(kRightWork, kFrame));
}

TEST_F(MonitorsTest, TheWindowsOwnMaximisedSizeAndPlaceAreInItsMonitorsWorkArea) {
  TheLimits().answer = true;
  const HWND window = MakeWindow({1500, 100, 1900, 400});
  ShowWindow(window, SW_SHOWMAXIMIZED);
  EXPECT_EQ(RectOf(window), (RECT{1290, 10, 1590, 210}));
  Settle();
  EXPECT_EQ(Reported(window)->rect, (host::PixelRect{1290, 10, 1590, 210}));
}

TEST_F(MonitorsTest, BoxesCentreOnTheirOwnersMonitorOrThePointers) {
  struct Case {
    const char* name;
    RECT owner;
    bool ownerless;
    POINT pointer;
    RECT work;
  };
  const Case cases[] = {
      {"owned, on the right", {1500, 100, 1900, 400}, false, {10, 10}, kRightWork},
      {"owned, on the left", {100, 100, 500, 400}, false, {2000, 10}, kLeftWork},
      {"ownerless, the pointer on the right", {100, 100, 500, 400}, true, {2000, 10}, kRightWork},
      {"ownerless, the pointer on the left", {1500, 100, 1900, 400}, true, {10, 10}, kLeftWork},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND window = MakeWindow(c.owner);
    m_machine.Mouse(host::InputKind::MouseMove, c.pointer.x, c.pointer.y);
    Settle();
    PostMessage(window, kOpenBox, 0, c.ownerless ? 1 : 0);
    m_machine.Then([&] {
      const RECT box = RectOf(GetActiveWindow());
      EXPECT_NE(GetActiveWindow(), window);
      EXPECT_NEAR(box.left + box.right, c.work.left + c.work.right, 1);
      EXPECT_NEAR(box.top + box.bottom, c.work.top + c.work.bottom, 1);
    });
    m_machine.KeyPress(VK_RETURN);
    Settle();
    DestroyWindow(window);
  }
}

TEST_F(MonitorsTest, TheTaskListCentresOnThePointersMonitor) {
  const HWND window = MakeWindow({100, 100, 500, 400});
  m_machine.Mouse(host::InputKind::MouseMove, 2000, 300);
  Settle();
  PostMessage(window, WM_SYSCOMMAND, SC_TASKLIST, 0);
  m_machine.Then([&] {
    const RECT list = RectOf(GetActiveWindow());
    EXPECT_NE(GetActiveWindow(), window);
    EXPECT_NEAR(list.left + list.right, kRightWork.left + kRightWork.right, 1);
  });
  m_machine.KeyPress(VK_ESCAPE);
  Settle();
}

TEST_F(MonitorsTest, WindowsLeftOnAMonitorThatWentComeOntoThePrimaryOne) {
  const HWND normal = MakeWindow({1500, 100, 1900, 400});
  const HWND maximised = MakeWindow({1600, 200, 2000, 500});
  ShowWindow(maximised, SW_SHOWMAXIMIZED);
  const HWND minimised = MakeWindow({2100, 300, 2400, 500});
  ShowWindow(minimised, SW_MINIMIZE);
  // Pulled onto the remaining monitor by a sliver, as a window manager does.
  const HWND edge = MakeWindow({1250, 100, 1550, 300});
  const HWND straddling = MakeWindow({1000, 400, 1400, 600});
  m_machine.Host().SetMonitors({{{0, 0, 1280, 720}, true}});
  m_machine.Host().SetWorkArea({0, 0, 1280, 690});
  SendNative(host::InputKind::MonitorsChanged, HWND());
  EXPECT_EQ(RectOf(normal), (RECT{880, 100, 1280, 400}));
  EXPECT_TRUE(IsZoomed(maximised));
  EXPECT_EQ(RectOf(maximised), Inflated(kLeftWork, kFrame));
  ShowWindow(maximised, SW_RESTORE);
  EXPECT_EQ(RectOf(maximised), (RECT{880, 200, 1280, 500}));
  ShowWindow(minimised, SW_RESTORE);
  EXPECT_EQ(RectOf(minimised), (RECT{980, 300, 1280, 500}));
  EXPECT_EQ(RectOf(edge), (RECT{980, 100, 1280, 300}));
  EXPECT_EQ(RectOf(straddling), (RECT{1000, 400, 1400, 600}));
}

TEST_F(MonitorsTest, TheManagersSizeKeepsToTheWindowsLimitsAndTheHostHearsTheResult) {
  TheLimits().answer = true;
  const HWND window = MakeWindow({100, 100, 500, 400});
  Settle();
  const host::TopLevelWindow* reported = Reported(window);
  ASSERT_NE(reported, nullptr);
  EXPECT_TRUE(reported->sizable && reported->maximizable && reported->minimizable);
  EXPECT_EQ(reported->minSize, (host::PixelSize{150, 100}));
  EXPECT_EQ(reported->maxSize, (host::PixelSize{400, 300}));
  struct Case {
    const char* name;
    RECT given;
    RECT result;
  };
  const Case cases[] = {
      {"within the limits", {200, 150, 500, 400}, {200, 150, 500, 400}},
      {"too small", {200, 150, 250, 170}, {200, 150, 350, 250}},
      {"too large", {200, 150, 1200, 700}, {200, 150, 600, 450}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SendNative(host::InputKind::WindowMoved, window, c.given);
    EXPECT_EQ(RectOf(window), c.result);
    EXPECT_EQ(Reported(window)->rect, PixelRectOf(c.result));
  }
}

TEST_F(MonitorsTest, TheManagersMaximiseAndRestoreAreTheWindowsOwn) {
  const RECT place{1500, 100, 1900, 400};
  const HWND window = MakeWindow(place);
  SendNative(host::InputKind::WindowMaximized, window);
  EXPECT_TRUE(IsZoomed(window));
  EXPECT_EQ(RectOf(window), Inflated(kRightWork, kFrame));
  // The manager keeps it in an area of its own: the window fills that.
  const RECT managers{1280, 30, 2560, 720};
  SendNative(host::InputKind::WindowMoved, window, managers);
  EXPECT_TRUE(IsZoomed(window));
  EXPECT_EQ(RectOf(window), Inflated(managers, kFrame));
  EXPECT_EQ(Reported(window)->rect, PixelRectOf(managers));
  SendNative(host::InputKind::WindowRestored, window);
  EXPECT_FALSE(IsZoomed(window));
  EXPECT_EQ(RectOf(window), place);
}

TEST_F(MonitorsTest, BoxesAndDialogsAreNotSizableForTheManager) {
  const HWND window = MakeWindow({100, 100, 500, 400});
  PostMessage(window, kOpenBox, 0, 0);
  m_machine.Then([&] {
    ASSERT_NE(GetActiveWindow(), window);
    const host::TopLevelWindow* box = Reported(GetActiveWindow());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->sizable || box->maximizable || box->minimizable);
  });
  m_machine.KeyPress(VK_RETURN);
  Settle();
}

TEST_F(MonitorsTest, TheSizeLoopKeepsToTheWindowsLimits) {
  TheLimits().answer = true;
  const HWND window = MakeWindow({100, 100, 500, 400});
  m_machine.Pump();
  // Right picks the right edge; each Left takes 8 pixels off, down to 150.
  m_machine.Press(VK_RIGHT);
  for (int i = 0; i < 40; ++i) m_machine.Press(VK_LEFT);
  m_machine.Press(VK_RETURN);
  SendMessage(window, WM_SYSCOMMAND, SC_SIZE, 0);
  EXPECT_EQ(RectOf(window), (RECT{100, 100, 250, 400}));
}

}  // namespace
}  // namespace user
