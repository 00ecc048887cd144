// The window system with a host of native windows: what it tells the host
// about its top-level windows, and what the native side's moves,
// activation, iconify and restore, close requests and loss of the focus do
// to the emulated windows; maximised windows fill the host's work area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/tests/dialog_targets.h"
#include "platform/user/tests/dialog_test_dialog.h"
#include "platform/user/tests/settle.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user {
namespace {

constexpr UINT kOpenBox = WM_USER;  // wParam: the box's type
constexpr RECT kPlace{20, 30, 220, 180};

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

LRESULT MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kOpenBox:
      Events().push_back("box " + std::to_string(MessageBox(window, "Zone", "Box", wParam)));
      return 0;
    case WM_MOVE:
      Events().push_back("move " + std::to_string(static_cast<short>(LOWORD(lParam))) + "," +
                         std::to_string(static_cast<short>(HIWORD(lParam))));
      break;
    case WM_CLOSE:
      Events().push_back("close");
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

host::InputEvent NativeEvent(host::InputKind kind, HWND window) {
  host::InputEvent event;
  event.kind = kind;
  event.window = window.value;
  return event;
}

class NativeWindowsTest : public ::testing::Test {
 protected:
  NativeWindowsTest() {
    testing::RegisterTestDialog();
    Events().clear();
    m_main = testing::MakeOwnerWindow("NativeWindowsMain", MainProc, "Main", kPlace);
    Events().clear();
  }

  // Runs the program's loop over the steps given, and on until the host
  // has heard of what they did.
  void Settle() { testing::Settle(m_machine); }

  const host::TopLevelWindow* Reported(HWND window) {
    for (const host::TopLevelWindow& reported : m_machine.Host().Windows()) {
      if (reported.id == window.value) return &reported;
    }
    return nullptr;
  }

  telra_testing::Machine m_machine;
  HWND m_main;
};

TEST_F(NativeWindowsTest, TheHostHearsOfEachTopLevelWindowTopmostFirst) {
  PostMessage(m_main, kOpenBox, MB_OKCANCEL, 0);
  m_machine.Then([this] {
    const auto& windows = m_machine.Host().Windows();
    ASSERT_EQ(windows.size(), 2u);
    const host::TopLevelWindow& box = windows[0];
    EXPECT_EQ(box.caption, "Box");
    EXPECT_EQ(box.owner, m_main.value);
    EXPECT_TRUE(box.visible && box.active);
    EXPECT_EQ(box.kind, host::WindowKind::Normal);
    const host::TopLevelWindow& main = windows[1];
    EXPECT_EQ(main.id, m_main.value);
    EXPECT_EQ(main.rect, (host::PixelRect{kPlace.left, kPlace.top, kPlace.right, kPlace.bottom}));
    EXPECT_TRUE(main.visible && !main.active && !main.iconic && !main.topmost);
    EXPECT_EQ(main.owner, 0u);
  });
  m_machine.KeyPress(VK_ESCAPE);
  Settle();
  ASSERT_EQ(m_machine.Host().Windows().size(), 1u);
  EXPECT_TRUE(m_machine.Host().Windows()[0].active);
}

TEST_F(NativeWindowsTest, TheSystemMenuIsAPopupMenuAboveItsWindow) {
  m_machine.AltKeyPress(VK_SPACE);
  m_machine.Then([this] {
    const auto& windows = m_machine.Host().Windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].kind, host::WindowKind::PopupMenu);
    EXPECT_FALSE(windows[0].active);
    EXPECT_TRUE(windows[1].active);
  });
  m_machine.KeyPress(VK_ESCAPE);
  Settle();
}

TEST_F(NativeWindowsTest, TheWindowManagersMoveAndSizeReachTheWindow) {
  host::InputEvent moved = NativeEvent(host::InputKind::WindowMoved, m_main);
  moved.x = 100;
  moved.y = 90;
  moved.width = 250;
  moved.height = 160;
  m_machine.Send(moved);
  Settle();
  RECT rect;
  GetWindowRect(m_main, &rect);
  EXPECT_EQ(rect, (RECT{100, 90, 350, 250}));
  ASSERT_FALSE(Events().empty());
  POINT client{0, 0};
  ClientToScreen(m_main, &client);
  EXPECT_EQ(Events().back(), "move " + std::to_string(client.x) + "," + std::to_string(client.y));
  EXPECT_EQ(Reported(m_main)->rect, (host::PixelRect{100, 90, 350, 250}));
}

TEST_F(NativeWindowsTest, AMaximisedWindowFillsTheWorkAreaWithItsBorderOutside) {
  m_machine.Host().SetWorkArea({0, 24, 640, 450});
  ShowWindow(m_main, SW_MAXIMIZE);
  RECT rect;
  GetWindowRect(m_main, &rect);
  const int border = -rect.left;
  EXPECT_GT(border, 0);
  EXPECT_EQ(rect, (RECT{-border, 24 - border, 640 + border, 450 + border}));
}

TEST_F(NativeWindowsTest, MinimiseAndRestoreFromTheTaskbar) {
  m_machine.Send(NativeEvent(host::InputKind::WindowMinimized, m_main));
  Settle();
  EXPECT_TRUE(IsIconic(m_main));
  EXPECT_TRUE(Reported(m_main)->iconic);
  m_machine.Send(NativeEvent(host::InputKind::WindowRestored, m_main));
  Settle();
  EXPECT_FALSE(IsIconic(m_main));
  RECT rect;
  GetWindowRect(m_main, &rect);
  EXPECT_EQ(rect, kPlace);
}

TEST_F(NativeWindowsTest, ActivationFollowsTheNativeSideExceptToAWindowThatWaitsForItsBox) {
  const HWND other =
      testing::MakeOwnerWindow("NativeWindowsMain", MainProc, "Other", RECT{300, 200, 500, 400});
  ASSERT_EQ(GetActiveWindow(), other);
  Events().clear();
  m_machine.Send(NativeEvent(host::InputKind::WindowActivated, m_main));
  Settle();
  EXPECT_EQ(GetActiveWindow(), m_main);
  EXPECT_TRUE(Reported(m_main)->active);

  PostMessage(m_main, kOpenBox, MB_OK, 0);
  HWND box;
  m_machine.Then([this, &box] {
    box = GetActiveWindow();
    m_machine.Host().Push(NativeEvent(host::InputKind::WindowActivated, m_main));
  });
  m_machine.Then([this, &box] {
    EXPECT_NE(box, m_main);
    EXPECT_EQ(GetActiveWindow(), box);
  });
  m_machine.KeyPress(VK_RETURN);
  Settle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"box 1"}));
}

TEST_F(NativeWindowsTest, AClosedBoxGivesItsEscapeAnswerAndTheMainWindowStays) {
  struct Case {
    UINT type;
    int answer;
  };
  for (const Case c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDCANCEL}}) {
    SCOPED_TRACE(c.type);
    Events().clear();
    PostMessage(m_main, kOpenBox, c.type, 0);
    m_machine.Then([this] {
      m_machine.Host().Push(NativeEvent(host::InputKind::CloseRequest, GetActiveWindow()));
    });
    Settle();
    EXPECT_EQ(Events(), (std::vector<std::string>{"box " + std::to_string(c.answer)}));
    EXPECT_TRUE(IsWindowVisible(m_main));
  }
}

TEST_F(NativeWindowsTest, TheMainWindowsCloseIsItsOwnClose) {
  m_machine.Send(NativeEvent(host::InputKind::CloseRequest, m_main));
  Settle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"close"}));
  EXPECT_FALSE(IsWindow(m_main));
}

TEST_F(NativeWindowsTest, LosingTheFocusEndsAMenuChoosingNothing) {
  m_machine.AltKeyPress(VK_SPACE);
  m_machine.Then([] { EXPECT_TRUE(MenuIsOpen()); });
  m_machine.Send(NativeEvent(host::InputKind::Deactivated, HWND()));
  Settle();
  EXPECT_FALSE(MenuIsOpen());
  EXPECT_TRUE(IsWindowVisible(m_main));
  EXPECT_FALSE(IsIconic(m_main));
  ASSERT_EQ(m_machine.Host().Windows().size(), 1u);
}

}  // namespace
}  // namespace user
