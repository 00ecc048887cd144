// Switching between program windows: which windows the Task List offers and
// in what order, where the activation goes when it closes, its Arrange
// Icons and Tile over several windows, Alt+Esc with owned and topmost
// windows, and Alt+Tab both ways.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/user/tests/dialog_targets.h"
#include "platform/user/user.h"
#include "testing/machine.h"

namespace user {
namespace {

LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// A click in its client area asks a question, in a loop of its own.
LRESULT AskingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) MessageBox(window, "Sure?", "Question", MB_OK);
  return DefWindowProc(window, message, wParam, lParam);
}

HWND MakeWindow(const char* caption, RECT rect) {
  return testing::MakeOwnerWindow("SwitchTestWindow", PlainProc, caption, rect);
}

HWND MakeOwned(HWND owner, const char* caption) {
  return CreateWindow("SwitchTestWindow", caption, WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 300,
                      120, 80, owner, HMENU(), HINSTANCE(), nullptr);
}

std::string CaptionOf(HWND window) {
  char text[128];
  GetWindowText(window, text, static_cast<int>(sizeof text));
  return text;
}

// The captions of the shown top-level windows, topmost first.
std::vector<std::string> ZOrder() {
  std::vector<std::string> order;
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window;
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (IsWindowVisible(window)) order.push_back(CaptionOf(window));
  }
  return order;
}

RECT RectOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

// The entries of the open Task List's list box, and the selected one.
struct Listed {
  std::vector<std::string> entries;
  int selected = -1;
};

Listed TaskListEntries() {
  Listed listed;
  const HWND list = GetDlgItem(GetActiveWindow(), 100);
  const auto count = SendMessage(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[128];
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), LParamFromPointer(text));
    listed.entries.emplace_back(text);
  }
  listed.selected = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
  return listed;
}

class TaskSwitchingTest : public ::testing::Test {
 protected:
  // Ctrl+Esc, then `step` while the Task List is up.
  void WithTaskList(std::function<void()> step) {
    m_machine.Key(host::InputKind::KeyDown, VK_CONTROL);
    m_machine.Press(VK_ESCAPE);
    m_machine.Key(host::InputKind::KeyUp, VK_CONTROL);
    m_machine.Then(std::move(step));
    telra_testing::Machine::Pump();
  }
  // Alt held down over the presses of `key` (with Shift when `shift`).
  void AltWith(WORD key, int presses, bool shift = false) {
    m_machine.Key(host::InputKind::KeyDown, VK_MENU);
    if (shift) m_machine.Key(host::InputKind::KeyDown, VK_SHIFT);
    for (int i = 0; i < presses; ++i) m_machine.Press(key);
    if (shift) m_machine.Key(host::InputKind::KeyUp, VK_SHIFT);
    m_machine.Key(host::InputKind::KeyUp, VK_MENU);
    telra_testing::Machine::Pump();
  }

  telra_testing::Machine m_machine;
};

TEST_F(TaskSwitchingTest, TheListHoldsShownUnownedCaptionedWindowsInZOrderTheActiveSelected) {
  const HWND first = MakeWindow("First", RECT{0, 0, 200, 150});
  ShowWindow(MakeWindow("Hidden", RECT{0, 0, 200, 150}), SW_HIDE);
  ShowWindow(MakeWindow("Iconic", RECT{0, 0, 200, 150}), SW_MINIMIZE);
  MakeWindow("", RECT{0, 0, 200, 150});
  MakeOwned(first, "Owned");
  MakeWindow("Last", RECT{0, 0, 200, 150});
  SetActiveWindow(first);
  Listed listed;
  WithTaskList([&] {
    listed = TaskListEntries();
    m_machine.Press(VK_ESCAPE);
  });
  EXPECT_EQ(listed.entries, (std::vector<std::string>{"First", "Last", "Iconic"}));
  EXPECT_EQ(listed.selected, 0);
  EXPECT_EQ(GetActiveWindow(), first);  // back where it was
  EXPECT_EQ(ZOrder().front(), "Owned");
}

TEST_F(TaskSwitchingTest, ATaskListLeftByAClickDoesNotTakeTheActivationBackLater) {
  const HWND asking =
      testing::MakeOwnerWindow("SwitchTestAsking", AskingProc, "Asking", RECT{0, 0, 200, 150});
  MakeWindow("Other", RECT{300, 0, 500, 150});
  // The first Task List is left by a click that opens a question; a
  // second one opens over the question and is cancelled; the question is
  // answered; only then can the first one's loop end.
  WithTaskList([&] {
    m_machine.Click(100, 100);
    m_machine.Then([&] {
      EXPECT_EQ(CaptionOf(GetActiveWindow()), "Question");
      m_machine.Key(host::InputKind::KeyDown, VK_CONTROL);
      m_machine.Press(VK_ESCAPE);
      m_machine.Key(host::InputKind::KeyUp, VK_CONTROL);
    });
    m_machine.Then([&] {
      EXPECT_EQ(CaptionOf(GetActiveWindow()), "Task List");
      m_machine.Press(VK_ESCAPE);
    });
    m_machine.Then([&] {
      EXPECT_EQ(CaptionOf(GetActiveWindow()), "Question");
      m_machine.Press(VK_RETURN);
    });
  });
  EXPECT_EQ(GetActiveWindow(), asking);
  EXPECT_EQ(ZOrder(), (std::vector<std::string>{"Asking", "Other"}));
}

TEST_F(TaskSwitchingTest, ArrangeIconsClosesTheGapsInTheRowOfIcons) {
  const HWND first = MakeWindow("First", RECT{0, 0, 200, 150});
  const HWND second = MakeWindow("Second", RECT{0, 0, 200, 150});
  const HWND third = MakeWindow("Third", RECT{0, 0, 200, 150});
  for (const HWND window : {first, second, third}) ShowWindow(window, SW_MINIMIZE);
  const RECT firstSlot = RectOf(first);
  const RECT secondSlot = RectOf(second);
  ShowWindow(first, SW_RESTORE);
  WithTaskList([&] { m_machine.AltKeyPress('A'); });
  EXPECT_EQ(RectOf(second), firstSlot);
  EXPECT_EQ(RectOf(third), secondSlot);
  EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(TaskSwitchingTest, TileMakesColumnsOfCellsAndMovesAFixedSizeWindowOnly) {
  MakeWindow("Bottom", RECT{10, 10, 200, 150});
  CreateWindow("SwitchTestWindow", "Fixed", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 150, 90,
               HWND(), HMENU(), HINSTANCE(), nullptr);
  MakeWindow("Second", RECT{30, 30, 200, 150});
  const HWND top = MakeWindow("Top", RECT{40, 40, 200, 150});
  ShowWindow(top, SW_SHOWMAXIMIZED);
  WithTaskList([&] { m_machine.AltKeyPress('T'); });
  // Four windows: two columns of two cells over the 640 x 480 screen, the
  // top window of the z-order first; the maximised one is restored to take
  // its cell.
  EXPECT_FALSE(IsZoomed(top));
  EXPECT_EQ(RectOf(top), (RECT{0, 0, 320, 240}));
  EXPECT_EQ(ZOrder(), (std::vector<std::string>{"Top", "Second", "Fixed", "Bottom"}));
  std::vector<RECT> cells;
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window;
       window = GetWindow(window, GW_HWNDNEXT)) {
    cells.push_back(RectOf(window));
  }
  EXPECT_EQ(cells[1], (RECT{0, 240, 320, 480}));
  EXPECT_EQ(cells[2], (RECT{320, 0, 470, 90}));  // Fixed: moved, its size kept
  EXPECT_EQ(cells[3], (RECT{320, 240, 640, 480}));
}

TEST_F(TaskSwitchingTest, AltEscSendsTheActiveWindowAndWhatItOwnsBelowTheRestOfItsBand) {
  const HWND bottom = MakeWindow("Bottom", RECT{0, 0, 200, 150});
  MakeWindow("Middle", RECT{0, 0, 200, 150});
  const HWND active = MakeWindow("Active", RECT{0, 0, 200, 150});
  MakeOwned(active, "Owned");
  SetActiveWindow(active);
  EXPECT_EQ(ZOrder(), (std::vector<std::string>{"Owned", "Active", "Middle", "Bottom"}));
  AltWith(VK_ESCAPE, 1);
  EXPECT_EQ(ZOrder(), (std::vector<std::string>{"Middle", "Bottom", "Owned", "Active"}));
  EXPECT_EQ(CaptionOf(GetActiveWindow()), "Middle");
  // A topmost window stays above the others when it goes to the bottom;
  // the window that was below it becomes active.
  SetWindowPos(bottom, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetActiveWindow(), bottom);
  AltWith(VK_ESCAPE, 1);
  EXPECT_EQ(ZOrder(), (std::vector<std::string>{"Bottom", "Middle", "Owned", "Active"}));
  EXPECT_EQ(CaptionOf(GetActiveWindow()), "Middle");
}

TEST_F(TaskSwitchingTest, AltTabCountsItsPressesFromTheActiveWindowEitherWay) {
  struct Case {
    int presses;
    bool shift;
    const char* chosen;
  };
  for (const Case c : {Case{1, false, "Second"}, Case{2, false, "Third"}, Case{3, false, "First"},
                       Case{1, true, "Third"}, Case{2, true, "Second"}}) {
    SCOPED_TRACE(std::to_string(c.presses) + (c.shift ? " with Shift" : ""));
    std::vector<HWND> windows;
    for (const char* caption : {"Third", "Second", "First"}) {
      windows.push_back(MakeWindow(caption, RECT{0, 0, 200, 150}));
    }
    AltWith(VK_TAB, c.presses, c.shift);
    EXPECT_EQ(CaptionOf(GetActiveWindow()), c.chosen);
    EXPECT_EQ(ZOrder().front(), c.chosen);
    for (const HWND window : windows) DestroyWindow(window);
  }
}

}  // namespace
}  // namespace user
