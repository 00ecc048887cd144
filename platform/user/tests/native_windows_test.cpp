// The window system with a host of native windows: what it tells the host
// about its top-level windows and the mouse's capture, and what the native
// side's moves, activation, iconify and restore, close requests and loss
// of the focus do to the emulated windows; maximised windows fill the
// host's work area.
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

// Events from the native side go in through the host, and the tests compare what the window
// functions then say with the list of top-level windows the host was given. MainProc writes moves,
// close requests and box answers as short strings into a shared list, so their order can be
// checked. Boxes are opened by a posted message, which puts them inside the loop that Settle runs.
// Steps are queued first, and Settle then plays them and returns.
constexpr UINT kOpenBox = WM_USER;  // wParam: the box's type
constexpr RECT kPlace{20, 30, 220, 180};

// One static list for all tests, because the window procedure cannot reach the fixture.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

LRESULT MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kOpenBox:
      // MessageBox runs its own loop here, so the entry is written after the box is answered and
      // stands behind what happened meanwhile. OK gives "box 1".
      Events().push_back("box " + std::to_string(MessageBox(window, "Zone", "Box", wParam)));
      return 0;
    case WM_MOVE:
      // The halves of lParam are unsigned words; the cast to short brings negative positions back,
      // so 65532 reads as -4.
      Events().push_back("move " + std::to_string(static_cast<short>(LOWORD(lParam))) + "," +
                         std::to_string(static_cast<short>(HIWORD(lParam))));
      break;
    case WM_CLOSE:
      // Records the request and leaves the closing to DefWindowProc, which destroys the window.
      Events().push_back("close");
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// Kind and window are all that most of these events need; a move fills in its place and size
// afterwards. A null window stands for an event that concerns the program as a whole.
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
    // Making the window can itself send WM_MOVE, so the list is emptied again and the tests start
    // from nothing.
    Events().clear();
  }

  // Runs the program's loop over the steps given, and on until the host
  // has heard of what they did.
  void Settle() { testing::Settle(m_machine); }

  // Gives null when the host has no such window. The pointer leads into the host's own list, so
  // use it before further steps change that list.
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
    // The box was opened last and lies above its owner, so it comes first in the list.
    const host::TopLevelWindow& box = windows[0];
    EXPECT_EQ(box.caption, "Box");
    EXPECT_EQ(box.owner, m_main.value);
    EXPECT_TRUE(box.visible && box.active);
    EXPECT_EQ(box.kind, host::WindowKind::Normal);
    const host::TopLevelWindow& main = windows[1];
    EXPECT_EQ(main.id, m_main.value);
    EXPECT_EQ(main.rect, (host::PixelRect{kPlace.left, kPlace.top, kPlace.right, kPlace.bottom}));
    EXPECT_TRUE(main.visible && !main.active && !main.iconic && !main.topmost);
    // An owner of 0 means the window has none.
    EXPECT_EQ(main.owner, 0u);
  });
  m_machine.KeyPress(VK_ESCAPE);
  Settle();
  ASSERT_EQ(m_machine.Host().Windows().size(), 1u);
  EXPECT_TRUE(m_machine.Host().Windows()[0].active);
}

LRESULT RefusedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Events().push_back("message " + std::to_string(message));
  return DefWindowProc(window, message, wParam, lParam);
}

// A top-level window the host cannot make fails as a window without memory
// fails on Windows: its creation returns 0 (a box's and a dialog's too),
// its procedure hears nothing, no window is left, nothing is thrown; a
// child of a window that exists needs nothing of the host.
TEST_F(NativeWindowsTest, AWindowTheHostCannotMakeIsNotCreated) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = RefusedProc;
  windowClass.lpszClassName = "Refused";
  RegisterClass(&windowClass);
  m_machine.Host().RefuseNewWindows(true);
  Events().clear();
  EXPECT_FALSE(CreateWindow("Refused", "Refused", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                            HWND(), HMENU(), HINSTANCE(), nullptr));
  EXPECT_FALSE(CreateWindow("Refused", "Owned", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, m_main,
                            HMENU(), HINSTANCE(), nullptr));
  EXPECT_TRUE(Events().empty()) << Events().front();
  EXPECT_EQ(MessageBox(m_main, "Zone", "Box", MB_OK), 0);
  EXPECT_EQ(DialogBox(HINSTANCE(), "CONTROLTEST", m_main, nullptr), -1);
  const HWND child = CreateWindow("Refused", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, m_main,
                                  HMENU(1), HINSTANCE(), nullptr);
  EXPECT_TRUE(IsWindow(child));
  EXPECT_TRUE(IsWindowEnabled(m_main));
  Settle();
  ASSERT_EQ(m_machine.Host().Windows().size(), 1u);
  EXPECT_EQ(m_machine.Host().Windows()[0].id, m_main.value);
  EXPECT_TRUE(m_machine.Host().Windows()[0].active);
}

TEST_F(NativeWindowsTest, TheSystemMenuIsAPopupMenuAboveItsWindow) {
  m_machine.AltKeyPress(VK_SPACE);
  m_machine.Then([this] {
    const auto& windows = m_machine.Host().Windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].kind, host::WindowKind::PopupMenu);
    // The menu lies on top but does not take the activation; its window stays the active one.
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
  // The event carries a size where the rectangle has edges: 100 + 250 = 350 and 90 + 160 = 250.
  EXPECT_EQ(rect, (RECT{100, 90, 350, 250}));
  ASSERT_FALSE(Events().empty());
  // WM_MOVE reports the client area's corner, not the frame's, so the expected text is worked out
  // from the client origin.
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
  // The border lies outside the work area on all four sides: with a border of 4, the area (0, 24,
  // 640, 450) gives (-4, 20, 644, 454).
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
  // Restoring brings back the place and size from before the window was minimised.
  EXPECT_EQ(rect, kPlace);
}

TEST_F(NativeWindowsTest, ActivationFollowsTheNativeSideExceptToAWindowThatWaitsForItsBox) {
  const HWND other =
      testing::MakeOwnerWindow("NativeWindowsMain", MainProc, "Other", RECT{300, 200, 500, 400});
  // The newer window has to be active first, or the activation below would prove nothing.
  ASSERT_EQ(GetActiveWindow(), other);
  Events().clear();
  m_machine.Send(NativeEvent(host::InputKind::WindowActivated, m_main));
  Settle();
  EXPECT_EQ(GetActiveWindow(), m_main);
  EXPECT_TRUE(Reported(m_main)->active);

  PostMessage(m_main, kOpenBox, MB_OK, 0);
  HWND box;
  // The first step stores the box's handle and the second compares with it; the variable outlives
  // both because Settle runs them before the test ends.
  m_machine.Then([this, &box] {
    box = GetActiveWindow();
    m_machine.Host().Push(NativeEvent(host::InputKind::WindowActivated, m_main));
  });
  m_machine.Then([this, &box] {
    EXPECT_NE(box, m_main);
    // The owner is disabled while it waits for its box, so activating it from the native side
    // leaves the box active.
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
      // The target is looked up inside the step, when the box is the active window; before Settle
      // runs there is no box.
      m_machine.Host().Push(NativeEvent(host::InputKind::CloseRequest, GetActiveWindow()));
    });
    Settle();
    // The list holds the answer alone, 1 for OK and 2 for Cancel. A "close" entry would mean the
    // request had reached the main window.
    EXPECT_EQ(Events(), (std::vector<std::string>{"box " + std::to_string(c.answer)}));
    EXPECT_TRUE(IsWindowVisible(m_main));
  }
}

TEST_F(NativeWindowsTest, TheMainWindowsCloseIsItsOwnClose) {
  m_machine.Send(NativeEvent(host::InputKind::CloseRequest, m_main));
  Settle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"close"}));
  // No box is open here, so the request arrives as WM_CLOSE and the default handling destroys the
  // window.
  EXPECT_FALSE(IsWindow(m_main));
}

// The manager's close of another window that waits for its box ends the
// box as its Escape answer, then closes that window alone; a window the
// program disabled for no box of its own takes no close.
TEST_F(NativeWindowsTest, AnOwnedWindowsCloseUnderItsBoxClosesItAlone) {
  const HWND list = CreateWindow("NativeWindowsMain", "List", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300,
                                 200, 200, 150, m_main, HMENU(), HINSTANCE(), nullptr);
  Events().clear();
  PostMessage(list, kOpenBox, MB_OKCANCEL, 0);
  m_machine.Then([this, list] {
    EXPECT_FALSE(IsWindowEnabled(list));
    m_machine.Host().Push(NativeEvent(host::InputKind::CloseRequest, list));
  });
  Settle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"box " + std::to_string(IDCANCEL), "close"}));
  EXPECT_FALSE(IsWindow(list));
  EXPECT_TRUE(IsWindowVisible(m_main));

  const HWND disabled =
      CreateWindow("NativeWindowsMain", "Disabled", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 200,
                   150, m_main, HMENU(), HINSTANCE(), nullptr);
  EnableWindow(disabled, FALSE);
  Events().clear();
  m_machine.Send(NativeEvent(host::InputKind::CloseRequest, disabled));
  Settle();
  EXPECT_TRUE(Events().empty()) << Events().front();
  EXPECT_TRUE(IsWindow(disabled));
  EXPECT_TRUE(IsWindow(m_main));
}

TEST_F(NativeWindowsTest, LosingTheFocusEndsAMenuChoosingNothing) {
  m_machine.AltKeyPress(VK_SPACE);
  // Confirms that the menu is up before the focus goes; otherwise the later checks would pass
  // without a menu ever opening.
  m_machine.Then([] { EXPECT_TRUE(MenuIsOpen()); });
  m_machine.Send(NativeEvent(host::InputKind::Deactivated, HWND()));
  Settle();
  EXPECT_FALSE(MenuIsOpen());
  EXPECT_TRUE(IsWindowVisible(m_main));
  EXPECT_FALSE(IsIconic(m_main));
  // Just the main window is left in the host's list, so the popup has been withdrawn there as
  // well.
  ASSERT_EQ(m_machine.Host().Windows().size(), 1u);
}

// An overlapped window that logs the activation messages it receives.
LRESULT ActivationLogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATEAPP:
      Events().push_back("activateapp " + std::to_string(wParam));
      break;
    case WM_NCACTIVATE:
      Events().push_back("ncactivate " + std::to_string(wParam));
      break;
    case WM_ACTIVATE:
      Events().push_back("activate " + std::to_string(LOWORD(wParam)));
      break;
    case WM_KILLFOCUS:
      Events().push_back("killfocus");
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// The focus gone to another program deactivates the program as Windows
// deactivates an application: no window of it stays active or focused, and
// every top-level window hears it, once. The manager's focus on one of its
// windows later activates the program again: that window is activated
// after every top-level window has heard the program is back.
TEST_F(NativeWindowsTest, TheProgramIsDeactivatedWhileAnotherHasTheFocus) {
  const HWND logged = testing::MakeOwnerWindow("ActivationLog", ActivationLogProc, "Logged",
                                               RECT{300, 200, 500, 400});
  ASSERT_EQ(GetActiveWindow(), logged);
  Events().clear();
  const host::InputEvent left = NativeEvent(host::InputKind::Deactivated, HWND());
  m_machine.Send(left);
  m_machine.Send(left);
  Settle();
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"ncactivate 0", "activate 0", "killfocus", "activateapp 0"}));
  EXPECT_FALSE(GetActiveWindow());
  EXPECT_FALSE(GetFocus());
  EXPECT_FALSE(Reported(logged)->active);
  EXPECT_FALSE(Reported(m_main)->active);

  Events().clear();
  m_machine.Send(NativeEvent(host::InputKind::WindowActivated, logged));
  Settle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"activateapp 1", "ncactivate 1", "activate 1"}));
  EXPECT_EQ(GetActiveWindow(), logged);
  EXPECT_EQ(GetFocus(), logged);
  EXPECT_TRUE(Reported(logged)->active);

  // A click on the other window, deactivated again: that one is activated.
  m_machine.Send(left);
  Settle();
  Events().clear();
  m_machine.Click(kPlace.left + 50, kPlace.top + 60);
  Settle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"activateapp 1"}));
  EXPECT_EQ(GetActiveWindow(), m_main);
}

// The program left while a box was up, the manager's focus on the window
// that waits for the box gives the activation back to the box, and the
// focus to the button that had it.
TEST_F(NativeWindowsTest, AProgramLeftWithABoxUpComesBackToTheBox) {
  PostMessage(m_main, kOpenBox, MB_OKCANCEL, 0);
  HWND box;
  HWND button;
  m_machine.Then([this, &box, &button] {
    box = GetActiveWindow();
    button = GetFocus();
    EXPECT_TRUE(IsChild(box, button));
    m_machine.Host().Push(NativeEvent(host::InputKind::Deactivated, HWND()));
  });
  m_machine.Then([this] {
    EXPECT_FALSE(GetActiveWindow());
    EXPECT_FALSE(GetFocus());
    m_machine.Host().Push(NativeEvent(host::InputKind::WindowActivated, m_main));
  });
  m_machine.Then([&box, &button] {
    EXPECT_EQ(GetActiveWindow(), box);
    EXPECT_EQ(GetFocus(), button);
    EXPECT_FALSE(IsWindowEnabled(GetWindow(box, GW_OWNER)));
  });
  m_machine.KeyPress(VK_RETURN);
  Settle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"box 1"}));
  EXPECT_TRUE(IsWindowEnabled(m_main));
  EXPECT_EQ(GetActiveWindow(), m_main);
}

// A box owned by an owned window (a city's report over the City List):
// the manager's focus on its disabled owner while it is up changes
// nothing, and when it ends its owner is enabled and active again.
TEST_F(NativeWindowsTest, TheOwnerOfAnEndedBoxIsEnabledAndActiveAgain) {
  const HWND list = CreateWindow("NativeWindowsMain", "List", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                                 0, 120, 100, m_main, HMENU(), HINSTANCE(), nullptr);
  ASSERT_EQ(GetActiveWindow(), list);
  Events().clear();
  PostMessage(list, kOpenBox, MB_OK, 0);
  m_machine.Then([this, list] {
    EXPECT_FALSE(IsWindowEnabled(list));
    EXPECT_TRUE(IsWindowEnabled(m_main));
    m_machine.Host().Push(NativeEvent(host::InputKind::WindowActivated, list));
  });
  m_machine.Then([list] { EXPECT_NE(GetActiveWindow(), list); });
  m_machine.KeyPress(VK_RETURN);
  Settle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"box 1"}));
  EXPECT_TRUE(IsWindowEnabled(list));
  EXPECT_EQ(GetActiveWindow(), list);
  EXPECT_TRUE(Reported(list)->active);
}

// The host holds the pointer while a window has the mouse's capture (a
// drag, a menu's loop) and lets it go after.
TEST_F(NativeWindowsTest, TheHostHoldsThePointerWhileTheMouseIsCaptured) {
  EXPECT_FALSE(m_machine.Host().PointerHeld());
  SetCapture(m_main);
  Settle();
  EXPECT_TRUE(m_machine.Host().PointerHeld());
  ReleaseCapture();
  Settle();
  EXPECT_FALSE(m_machine.Host().PointerHeld());
  m_machine.AltKeyPress(VK_SPACE);
  m_machine.Then([this] { EXPECT_TRUE(m_machine.Host().PointerHeld()); });
  m_machine.KeyPress(VK_ESCAPE);
  Settle();
  EXPECT_FALSE(m_machine.Host().PointerHeld());
}

}  // namespace
}  // namespace user
