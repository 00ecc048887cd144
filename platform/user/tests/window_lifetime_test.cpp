// Windows from creation to destruction: the messages around both, the
// handles they leave behind, and owned and child windows going with them.
#include <gtest/gtest.h>

#include "platform/gdi/screen.h"
#include "platform/user/tests/logging_window.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

class WindowLifetime : public ::testing::Test {
 protected:
  // The log is shared between tests, so messages of an earlier one are dropped first. The
  // fixture's machine already exists at this point, as the class registration needs.
  void SetUp() override {
    Log().clear();
    RegisterLoggingClass("LifeTest");
  }
  // Because the style lacks WS_CHILD, the handle passed in the parent's place makes `owner` the
  // owner.
  HWND Overlapped(const char* caption, HWND owner = HWND()) {
    return CreateWindow("LifeTest", caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150,
                        owner, HMENU(), HINSTANCE(), nullptr);
  }
  telra_testing::Machine m_machine{{.startMilliseconds = 1000}};
};

TEST_F(WindowLifetime, CreationSendsCreateThenSizeAndMove) {
  const HWND window = Overlapped("One");
  ASSERT_TRUE(window);
  // Comparing the whole list checks the number as well as the order: a second WM_SIZE during
  // creation would fail it.
  const auto order = MessagesOf(window, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW});
  EXPECT_EQ(order, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
  // WM_SIZE reports the client area: the frame and caption taken off.
  for (const Received& received : Log()) {
    if (received.window == window && received.message == WM_SIZE) {
      // The frame counts twice in each direction, the caption once and in the height alone.
      EXPECT_EQ(LOWORD(static_cast<DWORD>(received.lParam)),
                200 - 2 * GetSystemMetrics(SM_CXFRAME));
      EXPECT_EQ(HIWORD(static_cast<DWORD>(received.lParam)),
                150 - 2 * GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYCAPTION));
    }
  }
  char text[32];
  // The length returned leaves out the terminating zero: 3 for "One".
  EXPECT_EQ(GetWindowText(window, text, sizeof text), 3);
  EXPECT_STREQ(text, "One");
  EXPECT_EQ(MainWindow(), window);
  EXPECT_EQ(GetActiveWindow(), window);
}

TEST_F(WindowLifetime, ProcedureRefusingCreateLeavesNoWindow) {
  WNDCLASS refusing;
  // Everything but WM_CREATE goes to DefWindowProc, so creation gets past WM_NCCREATE and is
  // refused at the later step, when the window already has a handle.
  refusing.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    return m == WM_CREATE ? -1 : DefWindowProc(w, m, wp, lp);
  };
  refusing.lpszClassName = "Refusing";
  ASSERT_TRUE(RegisterClass(&refusing));
  EXPECT_FALSE(
      CreateWindow("Refusing", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr));
  EXPECT_FALSE(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(),
                            nullptr));
  // Covers both failures: the window refused half-way is gone again, and the unknown class never
  // made one.
  EXPECT_EQ(LiveWindowCount(), 0u);
}

TEST_F(WindowLifetime, DestroyTakesChildrenAndOwnedWindowsInWindowsOrder) {
  const HWND owner = Overlapped("Owner");
  // For a child window the menu argument carries its control identifier, which GetDlgCtrlID reads
  // back below.
  const HWND child = CreateWindow("LifeTest", "", WS_CHILD | WS_VISIBLE, 5, 5, 50, 50, owner,
                                  HMENU(7), HINSTANCE(), nullptr);
  const HWND grandchild = CreateWindow("LifeTest", "", WS_CHILD | WS_VISIBLE, 1, 1, 10, 10, child,
                                       HMENU(8), HINSTANCE(), nullptr);
  const HWND popup = CreateWindow("LifeTest", "Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50,
                                  80, 60, owner, HMENU(), HINSTANCE(), nullptr);
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_EQ(GetParent(grandchild), child);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
  EXPECT_EQ(LiveWindowCount(), 4u);
  Log().clear();
  EXPECT_TRUE(DestroyWindow(owner));
  // Pairs of window and message, since the order between different windows is what matters here.
  std::vector<std::pair<HWND, UINT>> order;
  for (const Received& received : Log()) {
    if (received.message == WM_DESTROY || received.message == WM_NCDESTROY) {
      order.emplace_back(received.window, received.message);
    }
  }
  // The owned popup goes first; then WM_DESTROY down the tree and WM_NCDESTROY back up.
  const std::vector<std::pair<HWND, UINT>> expected{
      {popup, WM_DESTROY},   {popup, WM_NCDESTROY},    {owner, WM_DESTROY},
      {child, WM_DESTROY},   {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
      {child, WM_NCDESTROY}, {owner, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(LiveWindowCount(), 0u);
  EXPECT_FALSE(MainWindow());
}

TEST_F(WindowLifetime, ShutDownDestroysAnOwnedWindowSentToTheBottomOnce) {
  const HWND owner = Overlapped("Owner");
  const HWND owned = Overlapped("Owned", owner);
  // The bottom of the z-order would be below the owner; the owned window has to stop directly
  // above it instead.
  SetWindowPos(owned, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner) << "still above its owner";
  Log().clear();
  Shutdown();
  // Destroying the owner takes the owned window along, so Shutdown can come upon the same window
  // in two ways. A second destruction would show here as repeated messages.
  EXPECT_EQ(MessagesOf(owned, {WM_DESTROY, WM_NCDESTROY}),
            (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
  EXPECT_EQ(MessagesOf(owner, {WM_DESTROY, WM_NCDESTROY}),
            (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(WindowLifetime, ShutDownSurvivesADestructionThatDestroysAnotherWindow) {
  // Its WM_DESTROY destroys the window that its user data names.
  WNDCLASS takesAlong;
  // This class is not made by RegisterLoggingClass, so its procedure has to write to the log
  // itself for MessagesOf to find anything.
  takesAlong.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    Log().push_back(Received{w, m, wp, lp});
    if (m == WM_DESTROY) DestroyWindow(HWND(static_cast<DWORD>(GetWindowLong(w, GWL_USERDATA))));
    return DefWindowProc(w, m, wp, lp);
  };
  takesAlong.lpszClassName = "TakesAlong";
  ASSERT_TRUE(RegisterClass(&takesAlong));
  const HWND below = Overlapped("Below");
  const HWND above = CreateWindow("TakesAlong", "Above", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50,
                                  50, HWND(), HMENU(), HINSTANCE(), nullptr);
  // The handle travels as a number in the user data, and the procedure turns it back into an HWND
  // on WM_DESTROY.
  SetWindowLong(above, GWL_USERDATA, static_cast<LONG>(below.value));
  // The test depends on this order: going down from the top, the window after `above` is the one
  // that its destruction removes.
  ASSERT_EQ(GetWindow(above, GW_HWNDNEXT), below);
  Log().clear();
  Shutdown();
  for (const HWND window : {above, below}) {
    EXPECT_EQ(MessagesOf(window, {WM_DESTROY, WM_NCDESTROY}),
              (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
  }
}

TEST_F(WindowLifetime, StaleZeroAndWrongHandlesAreRefused) {
  const HWND window = Overlapped("Gone");
  // Never killed by the test: the timer has to go with its window, which KillTimer and
  // LiveTimerCount check at the end.
  SetTimer(window, 1, 100, nullptr);
  DestroyWindow(window);
  // A new window may take the old slot; the old handle still finds nothing.
  const HWND next = Overlapped("Next");
  ASSERT_NE(next, window);
  // One handle that was good once and two made-up numbers; each call must fail with its own null
  // result and leave `next` alone.
  for (const HWND bad : {window, HWND(0x1234), HWND(0x10000)}) {
    SCOPED_TRACE(bad.value);
    EXPECT_FALSE(IsWindow(bad));
    EXPECT_FALSE(DestroyWindow(bad));
    EXPECT_EQ(SendMessage(bad, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(PostMessage(bad, WM_USER, 0, 0));
    EXPECT_EQ(GetWindowLong(bad, GWL_STYLE), 0);
    EXPECT_EQ(SetTimer(bad, 1, 10, nullptr), 0);
    EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
    EXPECT_FALSE(GetDC(bad));
    EXPECT_FALSE(SetFocus(bad));
  }
  // The null window and the desktop are no program windows either.
  EXPECT_FALSE(IsWindow(HWND()));
  EXPECT_FALSE(DestroyWindow(HWND()));
  EXPECT_TRUE(IsWindow(GetDesktopWindow()));
  EXPECT_FALSE(DestroyWindow(GetDesktopWindow()));
  EXPECT_FALSE(ShowWindow(GetDesktopWindow(), SW_HIDE));
  EXPECT_FALSE(KillTimer(window, 1));
  // The count is 1 for `next`, so the desktop is not included and none of the refused calls
  // destroyed anything.
  EXPECT_EQ(LiveWindowCount(), 1u);
  DestroyWindow(next);
  EXPECT_EQ(LiveWindowCount(), 0u);
  EXPECT_EQ(LiveTimerCount(), 0u);
}

TEST_F(WindowLifetime, TheHostFollowsTheMainWindowAndItsCloseButtonClosesIt) {
  const HWND main = Overlapped("First caption");
  // A later top-level window does not take over as the main window, nor does its caption reach the
  // host.
  Overlapped("Second window");
  EXPECT_EQ(MainWindow(), main);
  EXPECT_EQ(m_machine.Host().Title(), "First caption");
  SetWindowText(main, "Changed");
  EXPECT_EQ(m_machine.Host().Title(), "Changed");
  host::InputEvent close;
  close.kind = host::InputKind::CloseRequest;
  m_machine.Host().Push(close);
  // The request is queued but not yet dispatched, so clearing now leaves the log with just what
  // Pump makes of it. DefWindowProc leads from WM_SYSCOMMAND to WM_CLOSE and from there to the
  // destruction.
  Log().clear();
  m_machine.Pump();
  EXPECT_EQ(MessagesOf(main, {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
            (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(WindowLifetime, NoDeviceContextOrObjectOutlivesItsUse) {
  Overlapped("Warm-up");  // the system colour brushes are made once, on first use
  m_machine.Pump();
  // Counted after the first window has been painted, and that window stays alive to the end, so
  // the same numbers must come back once the second one is gone.
  const std::size_t dcs = gdi::LiveDCCount();
  const std::size_t objects = gdi::LiveObjectCount();
  const HWND window = Overlapped("Leaks");
  m_machine.Pump();
  ReleaseDC(window, GetDC(window));
  ReleaseDC(HWND(), GetWindowDC(HWND()));
  ShowWindow(window, SW_SHOWMINIMIZED);
  m_machine.Pump();
  ShowWindow(window, SW_RESTORE);
  // Alt and Space open the system menu, Escape closes it. The keys are all queued before Pump,
  // because the menu runs its own loop inside the dispatch and must find the Escape already
  // waiting.
  m_machine.Key(host::InputKind::KeyDown, VK_MENU);
  m_machine.Press(VK_SPACE);
  m_machine.Key(host::InputKind::KeyUp, VK_MENU);
  m_machine.Press(VK_ESCAPE);
  m_machine.Pump();
  DestroyWindow(window);
  EXPECT_EQ(gdi::LiveDCCount(), dcs);
  EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

TEST_F(WindowLifetime, SubclassingAndExtraData) {
  const HWND window = Overlapped("Sub");
  // Static because a lambda that captures cannot become a WNDPROC; the new procedure can reach a
  // static without a capture. It is set before the subclassing, so no message finds it null.
  static WNDPROC original = nullptr;
  original = ProcedureFromLong(GetWindowLong(window, GWL_WNDPROC));
  ASSERT_NE(original, nullptr);
  const WNDPROC replaced =
      SubclassWindow(window, [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        return m == WM_USER ? 42 : CallWindowProc(original, w, m, wp, lp);
      });
  EXPECT_EQ(replaced, original);
  EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 42);
  // Unhandled messages still reach the old procedure: 3 is the length of "Sub".
  EXPECT_EQ(SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 3);
  // SetWindowLong returns the previous value, which is 0 in a new window.
  EXPECT_EQ(SetWindowLong(window, GWL_USERDATA, 1234), 0);
  EXPECT_EQ(GetWindowLong(window, GWL_USERDATA), 1234);
  EXPECT_EQ(GetWindowLong(window, 0), 0);  // no extra bytes in this class
}

}  // namespace
}  // namespace user::testing
