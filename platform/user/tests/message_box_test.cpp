// Message boxes on the window system: the modal loop keeps timers running,
// the owner is disabled meanwhile, the caption, the layout of the text, and
// the answers of Enter, Escape, mnemonics, clicks and Close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gdi/screen.h"
#include "platform/user/tests/dialog_targets.h"
#include "platform/user/user.h"
#include "testing/machine.h"

namespace user {
namespace {

using testing::InControl;

// MessageBox returns only once its box is answered, so the tests queue their steps first and then
// make the call that plays them. Checks on the open box sit in Then steps ahead of the key or
// click that closes it, and checks on the answer follow the call. Two windows of the same class
// stand by to show which ones a box disables, and two global counters record timer ticks. The
// constant is the control id under which the box's text is found.
constexpr int kTextId = 0xFFFF;

// Globals, because the window and timer procedures are plain functions with no fixture to reach;
// the test that counts sets them to zero first.
int g_windowTicks = 0;
int g_procedureTicks = 0;

LRESULT CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    ++g_windowTicks;
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// Called for the timer that has no window, so its ticks are counted apart from the WM_TIMER
// messages of CountingProc.
void CountTick(HWND, UINT, UINT, DWORD) { ++g_procedureTicks; }

class MessageBoxTest : public ::testing::Test {
 protected:
  MessageBoxTest() {
    m_owner = testing::MakeOwnerWindow("MessageBoxTestOwner", CountingProc, "Owner",
                                       RECT{10, 10, 310, 210});
    m_other = testing::MakeOwnerWindow("MessageBoxTestOwner", CountingProc, "Other",
                                       RECT{330, 10, 630, 210});
    // The window made last would otherwise be the active one, and a test checks that activation
    // returns to the owner.
    SetActiveWindow(m_owner);
  }

  // While a box is open it is the active window, so this reads the box's caption.
  static std::string Caption() {
    char text[64] = {};
    GetWindowText(GetActiveWindow(), text, sizeof text);
    return text;
  }

  telra_testing::Machine m_machine;
  HWND m_owner;
  HWND m_other;
};

TEST_F(MessageBoxTest, TimersKeepRunningBehindTheBoxAndTheOwnerIsDisabled) {
  g_windowTicks = 0;
  g_procedureTicks = 0;
  SetTimer(m_owner, 1, 100, nullptr);
  // A timer without a window gets its id from the system whatever id is passed in, so the result
  // is kept for KillTimer.
  const UINT clock = SetTimer(HWND(), 0, 1000, CountTick);
  m_machine.Then([this] {
    EXPECT_EQ(Caption(), "The Time is...");
    EXPECT_FALSE(IsWindowEnabled(m_owner));
    EXPECT_TRUE(IsWindowEnabled(m_other));
  });
  // Half a tick beyond 3000 milliseconds: 3050 gives 30 ticks of 100 and 3 of 1000, with no tick
  // due right at the moment of the check.
  m_machine.Wait(3050);
  m_machine.Then([] {
    EXPECT_EQ(g_windowTicks, 30);
    EXPECT_EQ(g_procedureTicks, 3);
  });
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(MessageBox(m_owner, "GMT-8 U.S. Pacific  time zone. \r\nFriday, 3/5/93 10:22 AM",
                       "The Time is...", MB_OK),
            IDOK);
  EXPECT_TRUE(IsWindowEnabled(m_owner));
  EXPECT_EQ(GetActiveWindow(), m_owner);
  KillTimer(m_owner, 1);
  KillTimer(HWND(), clock);
}

TEST_F(MessageBoxTest, NullCaptionIsErrorAndTheBoxIsCentredOnTheScreen) {
  m_machine.Then([] {
    EXPECT_EQ(Caption(), "Error");
    RECT rect;
    GetWindowRect(GetActiveWindow(), &rect);
    // For a centred box the left and right edges add up to the screen's width of 640. An odd width
    // cannot be split evenly: 201 pixels give 219 + 420 = 639, hence the tolerance of 1.
    EXPECT_LE(std::abs(rect.left + rect.right - 640), 1);
    EXPECT_LE(std::abs(rect.top + rect.bottom - 480), 1);
  });
  m_machine.KeyPress(VK_ESCAPE);
  // With OK as its one button, the box answers Escape with IDOK.
  EXPECT_EQ(MessageBox(m_owner, "Can't find TELRAVGA.BMP file", nullptr, MB_OK), IDOK);
}

TEST_F(MessageBoxTest, TextKeepsItsLineBreaksAndWrapsLongLines) {
  int lineHeight = 0;
  {
    // The expected heights are built from the screen font's line height, so they hold whatever
    // size that font has.
    const HDC dc = GetDC(HWND());
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    lineHeight = metrics.tmHeight;
    ReleaseDC(HWND(), dc);
  }
  // Capturing locals by reference works because the step runs inside the MessageBox call below,
  // before they go out of scope.
  m_machine.Then([&] {
    RECT text;
    GetWindowRect(GetDlgItem(GetActiveWindow(), kTextId), &text);
    // The one line break gives exactly two lines; it is neither dropped nor counted twice.
    EXPECT_EQ(text.bottom - text.top, 2 * lineHeight);
  });
  m_machine.KeyPress(VK_RETURN);
  MessageBox(m_owner, "GMT-8 U.S. Pacific  time zone. \r\nFriday, 3/5/93 10:22 AM", "Zone", MB_OK);

  m_machine.Then([&] {
    RECT text;
    GetWindowRect(GetDlgItem(GetActiveWindow(), kTextId), &text);
    // This text has no break of its own, so a height of two lines or more can come only from
    // wrapping at the width limit.
    EXPECT_LE(text.right - text.left, 400);
    EXPECT_GE(text.bottom - text.top, 2 * lineHeight);
    RECT box;
    GetWindowRect(GetActiveWindow(), &box);
    EXPECT_LT(box.right - box.left, 640);
  });
  m_machine.KeyPress(VK_RETURN);
  MessageBox(m_owner,
             "Seattle,   is located in the GMT-8 U.S. Pacific  time zone. The current time is "
             "10:22 AM",
             "Seattle,  ", MB_OK);
}

TEST_F(MessageBoxTest, AnswersOfTheKeysAndButtons) {
  struct Case {
    UINT type;
    std::vector<WORD> keys;
    int expected;
  };
  // Keys act on the default button unless they move off it: from Yes, two Tabs pass No and reach
  // Cancel, and MB_DEFBUTTON2 makes Enter choose the second button.
  const Case cases[] = {
      {MB_OK, {VK_ESCAPE}, IDOK},
      {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
      {MB_OKCANCEL, {VK_RETURN}, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDCANCEL},
      {MB_YESNO, {VK_ESCAPE, 'N'}, IDNO},  // no Cancel: Escape does nothing
      {MB_YESNOCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
      {MB_YESNOCANCEL, {VK_TAB, VK_TAB, VK_RETURN}, IDCANCEL},
      {MB_RETRYCANCEL, {'R'}, IDRETRY},
  };
  for (const Case& c : cases) {
    // A case's last key has to close its box. Keys left over would go to the box of the next case.
    for (const WORD key : c.keys) m_machine.KeyPress(key);
    EXPECT_EQ(MessageBox(m_owner, "Question", "Box", c.type), c.expected) << c.type;
  }
  // The target is given as a function, since the button does not exist until the box is open.
  m_machine.ClickAt([] { return InControl(IDNO); });
  EXPECT_EQ(MessageBox(m_owner, "Question", "Box", MB_YESNOCANCEL), IDNO);
  m_machine.Then([] { PostMessage(GetActiveWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); });
  EXPECT_EQ(MessageBox(m_owner, "Closed", "Box", MB_OK), IDOK);
}

TEST_F(MessageBoxTest, TaskModalDisablesEveryWindowOfTheProgramMeanwhile) {
  m_machine.Then([this] {
    EXPECT_FALSE(IsWindowEnabled(m_owner));
    EXPECT_FALSE(IsWindowEnabled(m_other));
    EXPECT_TRUE(IsWindowEnabled(GetActiveWindow()));
  });
  m_machine.KeyPress(VK_RETURN);
  // With MB_TASKMODAL and no owner, both program windows are disabled while the box itself takes
  // input, and both are enabled again on return.
  EXPECT_EQ(MessageBox(HWND(), "Stop.", "All", MB_OK | MB_TASKMODAL), IDOK);
  EXPECT_TRUE(IsWindowEnabled(m_owner));
  EXPECT_TRUE(IsWindowEnabled(m_other));
}

TEST_F(MessageBoxTest, WithoutOwnerNoWindowIsDisabled) {
  m_machine.Then([this] {
    EXPECT_TRUE(IsWindowEnabled(m_owner));
    EXPECT_TRUE(IsWindowEnabled(m_other));
    EXPECT_EQ(Caption(), "Always On Top...");
  });
  m_machine.KeyPress(VK_RETURN);
  // The same null owner without MB_TASKMODAL leaves both windows enabled.
  EXPECT_EQ(MessageBox(HWND(), "Requires Windows 3.1 or greater.", "Always On Top...", MB_OK),
            IDOK);
}

}  // namespace
}  // namespace user
