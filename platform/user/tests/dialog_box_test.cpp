// Modal dialogs end to end on the window system: a dialog from a template
// with every kind of control, driven by the mouse and the keyboard, its
// notifications and scroll codes recorded as its procedure sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/user/resources.h"
#include "platform/user/tests/dialog_targets.h"
#include "platform/user/tests/dialog_test_dialog.h"
#include "platform/user/user.h"
#include "platform/user/windows/metrics.h"
#include "testing/machine.h"

namespace user {
namespace {

using testing::AtPixel;
using testing::InControl;
using namespace testing;  // the test dialog's ids

// The dialog procedures are plain functions and can't capture a test's locals, so what they see
// goes into this one static list. It outlives each test: the fixture's constructor clears it, and
// a test without the fixture that compares records has to clear it itself.
std::vector<std::string>& Record() {
  static std::vector<std::string> record;
  return record;
}

const char* ScrollName(WPARAM code) {
  // The order of the names is the numeric order of the SB_ codes, 0 for SB_LINEUP up to 8 for
  // SB_ENDSCROLL, because the code itself is the index. Anything from 9 up gives "?" instead of
  // reading past the table.
  static const char* const names[] = {"LINEUP",   "LINEDOWN",      "PAGEUP",
                                      "PAGEDOWN", "THUMBPOSITION", "THUMBTRACK",
                                      "TOP",      "BOTTOM",        "ENDSCROLL"};
  return code < 9 ? names[code] : "?";
}

// The owner moves the thumb: a line is one, a page four, within 0..20.
void FollowScroll(HWND bar, WPARAM code, int thumb) {
  // Indexed by the scroll code, so the order must stay line up, line down, page up, page down,
  // which are codes 0 to 3.
  constexpr int kSteps[] = {-1, 1, -4, 4};
  int position = GetScrollPos(bar, SB_CTL);
  if (code <= SB_PAGEDOWN) {
    position += kSteps[code];
  } else if (code == SB_THUMBTRACK) {
    // While the thumb is dragged, the position comes from the message and not from the old
    // position plus a step.
    position = thumb;
  } else if (code == SB_TOP || code == SB_BOTTOM) {
    position = code == SB_TOP ? 0 : 20;
  } else {
    // SB_THUMBPOSITION and SB_ENDSCROLL end here. The last SB_THUMBTRACK has already put the thumb
    // where it was let go, so there is nothing left to move.
    return;
  }
  // The clamp keeps steps near an end inside the range: a page up from 2 gives -2 and becomes 0.
  SetScrollPos(bar, SB_CTL, std::clamp(position, 0, 20), TRUE);
}

// Fills the controls, then writes down each scroll and command message in the order it arrives.
// The tests compare these lines literally, so a change to their wording or order has to be made in
// the expectations too.
BOOL RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Ten entries are more than the list can show at once, which the tests of its top index and
      // scroll position depend on.
      for (const char* zone : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf",
                               "Hotel", "India", "Juliett"}) {
        SendDlgItemMessage(dialog, kList, LB_ADDSTRING, 0, LParamFromPointer(zone));
      }
      for (const char* size : {"8", "10", "12"}) {
        SendDlgItemMessage(dialog, kCombo, CB_ADDSTRING, 0, LParamFromPointer(size));
      }
      // Selecting from the program sends no CBN_SELCHANGE, so this leaves no line in the record.
      // The combo tests rely on starting at entry 0.
      SendDlgItemMessage(dialog, kCombo, CB_SETCURSEL, 0, 0);
      SetScrollRange(GetDlgItem(dialog, kHorizontalBar), SB_CTL, 0, 20, FALSE);
      SetScrollPos(GetDlgItem(dialog, kHorizontalBar), SB_CTL, 10, TRUE);
      SetScrollRange(GetDlgItem(dialog, kVerticalBar), SB_CTL, 0, 20, FALSE);
      // Marks that the set-up ran. Take() drops it, so the tests' expectations begin with the
      // first real notification.
      Record().push_back("INIT");
      return TRUE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      // The two halves of lParam are packed the 16-bit way: the bar's window in the high word, the
      // thumb position in the low word.
      const HWND bar = HWND(HIWORD(static_cast<DWORD>(lParam)));
      const int thumb = LOWORD(static_cast<DWORD>(lParam));
      std::string line = std::string(message == WM_HSCROLL ? "H " : "V ") + ScrollName(wParam);
      // The low word is written down just for the two thumb codes. The other codes appear by name
      // alone, as in "H LINEUP".
      if (wParam == SB_THUMBTRACK || wParam == SB_THUMBPOSITION)
        line += " " + std::to_string(thumb);
      Record().push_back(line);
      // The bar reports a scroll but leaves its position alone, so without this call the thumb
      // would stay at 10 and the later position checks would fail.
      FollowScroll(bar, wParam, thumb);
      return TRUE;
    }
    case WM_COMMAND: {
      // The notification code is in the high word and the control's id in wParam, so a selection
      // change in the list, id 13 and code 1, is recorded as "COMMAND 13 1".
      const WORD code = HIWORD(static_cast<DWORD>(lParam));
      Record().push_back("COMMAND " + std::to_string(static_cast<int>(wParam)) + " " +
                         std::to_string(code));
      // The control's window travels in the low word.
      if (wParam != IDOK && wParam != IDCANCEL) {
        // OK and Cancel are left out of this check because they can also come from Enter, Escape
        // or the system menu, not just from a click on their button.
        EXPECT_EQ(HWND(LOWORD(static_cast<DWORD>(lParam))), GetDlgItem(dialog, wParam));
      }
      // The id becomes the result of DialogBox, which is why the tests compare Run() with IDOK or
      // IDCANCEL. The line is recorded before this, so the closing command is in the record as
      // well.
      if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// The records since the last call, without the opening one.
std::vector<std::string> Take() {
  std::vector<std::string> taken;
  for (const std::string& line : Record()) {
    if (line != "INIT") taken.push_back(line);
  }
  // Emptying the record here makes each call cover just the steps since the one before. A check
  // that forgets to take its lines hands them on to the next check.
  Record().clear();
  return taken;
}

// Gives each test a fresh machine, the registered test dialog and an enabled owner window. A test
// first queues its input and checks on the machine, then calls Run(), and the steps are carried
// out while the dialog is up.
class DialogBoxTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the machine is already in place when the
  // owner window is made.
  DialogBoxTest() {
    RegisterTestDialog();
    Record().clear();
    m_owner =
        testing::MakeOwnerWindow("DialogTestOwner", DefWindowProc, "Owner", RECT{10, 10, 610, 450});
  }

  // Blocks until the dialog ends, so everything the test wants done inside the dialog must be
  // queued before this call, with a step that closes it at the end. The lower-case name finds the
  // same template as "CONTROLTEST" further down, so the lookup ignores case.
  int Run() { return DialogBox(HINSTANCE(), "controltest", m_owner, RecordingProc); }

  telra_testing::Machine m_machine;
  HWND m_owner;
};

// While the modal dialog runs, the active window is the dialog itself, which spares the steps from
// passing its handle around. Both helpers are meaningful just inside queued steps: once Run() has
// returned, the owner is active again.
HWND Active() { return GetActiveWindow(); }
HWND Item(int id) { return GetDlgItem(Active(), id); }

TEST_F(DialogBoxTest, EveryScrollCodeFromTheMouseEndsWithEndScroll) {
  // The positions are passed as functions because the dialog doesn't exist yet when the steps are
  // queued. Each is worked out when its step runs.
  m_machine.ClickAt([] { return AtPixel(kHorizontalBar, 4, 8); });    // left arrow
  m_machine.ClickAt([] { return AtPixel(kHorizontalBar, 245, 8); });  // right arrow
  m_machine.ClickAt([] { return AtPixel(kHorizontalBar, 30, 8); });   // shaft, left of the thumb
  m_machine.ClickAt([] { return AtPixel(kHorizontalBar, 220, 8); });  // shaft, right of it
  m_machine.Then([] {
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"H LINEUP", "H ENDSCROLL", "H LINEDOWN", "H ENDSCROLL",
                                        "H PAGEUP", "H ENDSCROLL", "H PAGEDOWN", "H ENDSCROLL"}));
    // The four clicks cancel out: 10 goes to 9, back to 10, down a page to 6 and up again to 10.
    // The drag below starts from this position.
    EXPECT_EQ(GetScrollPos(Item(kHorizontalBar), SB_CTL), 10);
  });
  // Drag the thumb from position 10 (pixels 117..133) by 50 and 100 pixels.
  m_machine.PressAt([] { return AtPixel(kHorizontalBar, 125, 8); });
  // One position is about ten pixels of travel, so 50 pixels add 5 and the bar reports 15. One
  // pixel more still comes to 15, and no second code is sent for it.
  m_machine.MoveTo([] { return AtPixel(kHorizontalBar, 175, 8); });
  m_machine.MoveTo([] { return AtPixel(kHorizontalBar, 176, 8); });   // too little to change
  // The pointer leaves the bar with the button down. The drag goes on following it, and the
  // reported position stops at the end of the range, 20.
  m_machine.MoveTo([] { return AtPixel(kHorizontalBar, 400, 30); });  // past the end
  m_machine.ReleaseAt([] { return AtPixel(kHorizontalBar, 400, 30); });
  m_machine.Then([] {
    // Letting go sends the final position once more as THUMBPOSITION and then ENDSCROLL. The thumb
    // is already at 20 from the last THUMBTRACK.
    EXPECT_EQ(Take(), (std::vector<std::string>{"H THUMBTRACK 15", "H THUMBTRACK 20",
                                                "H THUMBPOSITION 20", "H ENDSCROLL"}));
    EXPECT_EQ(GetScrollPos(Item(kHorizontalBar), SB_CTL), 20);
  });
  // The vertical bar reports WM_VSCROLL with the same codes.
  m_machine.ClickAt([] { return InControl(kVerticalBar, 0.5, 0.99); });
  m_machine.Then([] {
    EXPECT_EQ(Take(), (std::vector<std::string>{"V LINEDOWN", "V ENDSCROLL"}));
  });
  // The step that closes the dialog comes last. Without it the modal loop would go on and Run()
  // would not return.
  m_machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(Run(), IDCANCEL);
  // The earlier checks took their own lines, so what is left is the Escape: IDCANCEL, which is 2,
  // with notification code 0.
  EXPECT_EQ(Take(), (std::vector<std::string>{"COMMAND 2 0"}));
}

TEST_F(DialogBoxTest, HeldArrowAndShaftRepeatUntilReleased) {
  // The first repeat after 361 ms, then every 45 ms: at 361, 406 and 451.
  m_machine.PressAt([] { return AtPixel(kHorizontalBar, 245, 8); });
  // 300 ms is still short of the first repeat, so there is one line for the press itself and no
  // more.
  m_machine.Wait(300);
  m_machine.Then([] { EXPECT_EQ(Take(), (std::vector<std::string>{"H LINEDOWN"})); });
  // The button has now been down for 490 ms, past the repeat at 451 but before the next one at
  // 496. That gives exactly three more lines.
  m_machine.Wait(190);
  m_machine.ReleaseAt([] { return AtPixel(kHorizontalBar, 245, 8); });
  m_machine.Then([] {
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"H LINEDOWN", "H LINEDOWN", "H LINEDOWN", "H ENDSCROLL"}));
    // One step for the press and three for the repeats take the thumb from 10 to 14.
    EXPECT_EQ(GetScrollPos(Item(kHorizontalBar), SB_CTL), 14);
  });
  // Paging towards the mouse stops when the thumb has come under it.
  m_machine.PressAt([] { return AtPixel(kHorizontalBar, 30, 8); });
  // Long enough for dozens of repeats, so the four pages recorded below show that the bar stopped
  // paging by itself and not because the time ran out.
  m_machine.Wait(2000);
  m_machine.ReleaseAt([] { return AtPixel(kHorizontalBar, 30, 8); });
  m_machine.Then([] {
    // 14, 10, 6, 2, 0: at 2 the thumb (pixels 36..52) is still right of the mouse.
    EXPECT_EQ(Take(), (std::vector<std::string>{"H PAGEUP", "H PAGEUP", "H PAGEUP", "H PAGEUP",
                                                "H ENDSCROLL"}));
    // The last page would go from 2 to -2 and is clamped to 0. The thumb then starts at pixel 16
    // and covers the mouse at pixel 30, which ends the paging.
    EXPECT_EQ(GetScrollPos(Item(kHorizontalBar), SB_CTL), 0);
  });
  // Held on an arrow but moved off it: no repeats until it comes back.
  m_machine.PressAt([] { return AtPixel(kHorizontalBar, 4, 8); });
  // The pointer leaves before the first repeat is due at 361 ms, so the one LINEUP below comes
  // from the press. The release outside still sends ENDSCROLL.
  m_machine.MoveTo([] { return AtPixel(kHorizontalBar, 4, 60); });
  m_machine.Wait(1000);
  m_machine.ReleaseAt([] { return AtPixel(kHorizontalBar, 4, 60); });
  m_machine.Then([] { EXPECT_EQ(Take(), (std::vector<std::string>{"H LINEUP", "H ENDSCROLL"})); });
  m_machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogBoxTest, FocusedScrollBarScrollsByKeyboard) {
  // The first tab stop, the speed bar, has the focus when the dialog opens.
  m_machine.Then([] { EXPECT_EQ(GetFocus(), Item(kHorizontalBar)); });
  // Each key press gives its scroll code and an ENDSCROLL straight after. From 10 the thumb goes
  // to 11, 10, 14, 10, 0 and 20.
  for (const WORD key : {VK_RIGHT, VK_LEFT, VK_NEXT, VK_PRIOR, VK_HOME, VK_END})
    m_machine.KeyPress(key);
  m_machine.Then([] {
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"H LINEDOWN", "H ENDSCROLL", "H LINEUP", "H ENDSCROLL",
                                        "H PAGEDOWN", "H ENDSCROLL", "H PAGEUP", "H ENDSCROLL",
                                        "H TOP", "H ENDSCROLL", "H BOTTOM", "H ENDSCROLL"}));
  });
  m_machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogBoxTest, ListBoxReportsEveryChangeByMouseAndKeysButNotByTheProgram) {
  const std::string selchange = "COMMAND 13 1";
  // The y adds the one-pixel border, one whole row of 16 and half a row, which lands in the middle
  // of the second entry.
  m_machine.ClickAt([] { return AtPixel(kList, 10, 1 + 16 + 8); });  // "Bravo"
  m_machine.Wait(600);                                               // no double-click
  m_machine.ClickAt([] { return AtPixel(kList, 10, 1 + 16 + 8); });  // again: no change
  m_machine.KeyPress(VK_DOWN);
  m_machine.KeyPress(VK_DOWN);
  m_machine.KeyPress(VK_UP);
  m_machine.KeyPress(VK_END);
  m_machine.KeyPress(VK_DOWN);  // already at the end
  m_machine.KeyPress('A');      // a letter jumps to the next entry that starts with it
  // The string is a local of the test, taken by reference. That holds because the steps run inside
  // Run(), before the test function returns.
  m_machine.Then([&] {
    // Seven lines: the focus, then Bravo, Charlie, Delta, Charlie, Juliett and Alpha. The second
    // click on Bravo and the Down at the last entry change nothing and add no line.
    std::vector<std::string> expected(7, selchange);
    expected[0] = "COMMAND 13 4";  // LBN_SETFOCUS
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(SendMessage(Item(kList), LB_GETCURSEL, 0, 0), 0);
    // A selection made by message, not by the user, must move the list without a notification, and
    // the empty record on the next line shows it.
    SendMessage(Item(kList), LB_SETCURSEL, 9, 0);
    EXPECT_TRUE(Take().empty());
    // Scrolled so that the last entry shows.
    EXPECT_GT(SendMessage(Item(kList), LB_GETTOPINDEX, 0, 0), 0);
    // The list's own scroll bar counts in entries, so its position is the index of the first entry
    // shown.
    EXPECT_EQ(GetScrollPos(Item(kList), SB_VERT), SendMessage(Item(kList), LB_GETTOPINDEX, 0, 0));
  });
  // The list has to be back at its top first, or the pixel used in the next step would hit a later
  // entry than "Charlie".
  m_machine.Then([&] { SendMessage(Item(kList), LB_SETTOPINDEX, 0, 0); });
  m_machine.Then([&] {
    // The double-click takes a finished point, not a function, so the point is worked out inside a
    // step, when the list exists.
    const POINT at = AtPixel(kList, 10, 1 + 2 * 16 + 8);  // "Charlie"
    m_machine.DoubleClick(at.x, at.y);
  });
  m_machine.Then([&] {
    // The first press of the double-click moves the selection from 9 to 2 and reports the change.
    // The second press adds LBN_DBLCLK, code 2.
    EXPECT_EQ(Take(), (std::vector<std::string>{selchange, "COMMAND 13 2"}));
    EXPECT_EQ(SendMessage(Item(kList), LB_GETCURSEL, 0, 0), 2);
  });
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(DialogBoxTest, TabOrderAndTheDefaultButtonFollowingTheFocus) {
  m_machine.Then([] { EXPECT_EQ(GetFocus(), Item(kHorizontalBar)); });
  m_machine.KeyPress(VK_TAB);
  // The vertical bar and the label are passed over: Tab goes from the speed bar to the list, the
  // check box, the combo box, OK and Cancel, and then round again.
  m_machine.Then([] { EXPECT_EQ(GetFocus(), Item(kList)); });
  m_machine.KeyPress(VK_TAB);
  m_machine.Then([] { EXPECT_EQ(GetFocus(), Item(kCheck)); });
  m_machine.KeyPress(VK_TAB);
  m_machine.Then([] { EXPECT_EQ(GetFocus(), Item(kCombo)); });
  m_machine.KeyPress(VK_TAB);
  m_machine.Then([] { EXPECT_EQ(GetFocus(), Item(IDOK)); });
  m_machine.KeyPress(VK_TAB);
  m_machine.Then([] {
    EXPECT_EQ(GetFocus(), Item(IDCANCEL));
    // The heavy border moved to the focused push button.
    EXPECT_EQ(GetWindowLong(Item(IDCANCEL), GWL_STYLE) & 0x0F, static_cast<LONG>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(GetWindowLong(Item(IDOK), GWL_STYLE) & 0x0F, static_cast<LONG>(BS_PUSHBUTTON));
  });
  m_machine.KeyPress(VK_TAB);
  m_machine.Then([] {
    EXPECT_EQ(GetFocus(), Item(kHorizontalBar));
    // With the focus on a control that isn't a push button, OK gets the default style back, so
    // Enter means OK again.
    EXPECT_EQ(GetWindowLong(Item(IDOK), GWL_STYLE) & 0x0F, static_cast<LONG>(BS_DEFPUSHBUTTON));
  });
  // Going backwards from the first stop must wrap round to the last one.
  m_machine.ShiftKeyPress(VK_TAB);
  m_machine.Then([] { EXPECT_EQ(GetFocus(), Item(IDCANCEL)); });
  // Enter presses the push button that has the focus.
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogBoxTest, EnterPressesTheDefaultButtonFromAnyOtherControl) {
  m_machine.KeyPress(VK_TAB);  // the list box
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(Run(), IDOK);
  // Between the list's focus notifications.
  EXPECT_EQ(Take(), (std::vector<std::string>{"COMMAND 13 4", "COMMAND 1 0", "COMMAND 13 5"}));
}

TEST_F(DialogBoxTest, MnemonicsMoveToTheirControl) {
  // Alt+Z: the label "&Zones" gives the focus to the list after it.
  m_machine.AltKeyPress('Z');
  m_machine.Then([] { EXPECT_EQ(GetFocus(), Item(kList)); });
  // A plain letter is the list's own: it jumps to "Charlie".
  m_machine.KeyPress('C');
  m_machine.Then([] {
    EXPECT_EQ(GetFocus(), Item(kList));
    EXPECT_EQ(SendMessage(Item(kList), LB_GETCURSEL, 0, 0), 2);
    // Drops the list's focus and selection lines, so that the next check sees just what Alt+C
    // causes.
    Take();
  });
  // The same letter as before, now with Alt, belongs to the check box. It moves the focus there
  // and clicks it in one go, so the box ends up checked.
  m_machine.AltKeyPress('C');
  m_machine.Then([] {
    EXPECT_EQ(GetFocus(), Item(kCheck));
    EXPECT_EQ(IsDlgButtonChecked(Active(), kCheck), BST_CHECKED);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"COMMAND 13 5", "COMMAND 12 0"}));  // LBN_KILLFOCUS first
  });
  m_machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogBoxTest, ButtonsClickOnReleaseInsideOnly) {
  // Pressed, dragged off and let go outside: nothing.
  m_machine.PressAt([] { return InControl(kCheck, 0.1); });
  // A vertical fraction of 3.0 is three heights below the top of the control, well outside it.
  m_machine.MoveTo([] { return InControl(kCheck, 0.1, 3.0); });
  m_machine.ReleaseAt([] { return InControl(kCheck, 0.1, 3.0); });
  m_machine.Then([] {
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(IsDlgButtonChecked(Active(), kCheck), BST_UNCHECKED);
  });
  m_machine.ClickAt([] { return InControl(kCheck, 0.1); });
  m_machine.KeyPress(VK_SPACE);
  m_machine.KeyPress(VK_SPACE);
  m_machine.Then([] {
    // One click and two presses of the space bar turn the box on, off and on again, so there are
    // three BN_CLICKED lines and the box ends checked.
    EXPECT_EQ(Take(), (std::vector<std::string>(3, "COMMAND 12 0")));
    EXPECT_EQ(IsDlgButtonChecked(Active(), kCheck), BST_CHECKED);
    // Setting the state from the program changes the mark but sends no BN_CLICKED, so the record
    // stays empty.
    CheckDlgButton(Active(), kCheck, BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(Active(), kCheck), BST_UNCHECKED);
    EXPECT_TRUE(Take().empty());
  });
  // The push button looks pressed while held inside.
  m_machine.PressAt([] { return InControl(IDOK); });
  // The tested bit of the button's state is its pressed look. It goes off when the held mouse
  // leaves the button, although the button is still tracking the mouse.
  m_machine.Then([] { EXPECT_NE(SendMessage(Item(IDOK), BM_GETSTATE, 0, 0) & 0x0004, 0); });
  m_machine.MoveTo([] { return InControl(IDOK, 0.5, 4.0); });
  m_machine.Then([] { EXPECT_EQ(SendMessage(Item(IDOK), BM_GETSTATE, 0, 0) & 0x0004, 0); });
  // Coming back inside before letting go makes it a click after all, and this click is what ends
  // the dialog.
  m_machine.MoveTo([] { return InControl(IDOK); });
  m_machine.ReleaseAt([] { return InControl(IDOK); });
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(DialogBoxTest, DropDownComboSelectsByMouseAndKeys) {
  const std::string selchange = "COMMAND 14 1";
  // The dropped list: a popup of the dialog's, just under the field.
  const auto droppedList = [] {
    RECT field;
    GetWindowRect(Item(kCombo), &field);
    return WindowFromPoint(POINT{field.left + 5, field.bottom + 5});
  };
  m_machine.ClickAt([] { return InControl(kCombo); });
  m_machine.Then([&] {
    const HWND list = droppedList();
    EXPECT_EQ(GetWindow(list, GW_OWNER), Active());
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
    RECT field;
    RECT rect;
    GetWindowRect(Item(kCombo), &field);
    GetWindowRect(list, &rect);
    // The list overlaps the bottom line of the field by one pixel, so the two borders show as one.
    EXPECT_EQ(rect.top, field.bottom - 1);
    EXPECT_EQ(rect.right - rect.left, field.right - field.left);
    RECT reported;
    EXPECT_EQ(SendMessage(Item(kCombo), CB_GETDROPPEDCONTROLRECT, 0, LParamFromPointer(&reported)),
              CB_OKAY);
    EXPECT_EQ(reported, rect);
    EXPECT_TRUE(SendMessage(Item(kCombo), CB_GETDROPPEDSTATE, 0, 0));
    // Code 3 is CBN_SETFOCUS and code 7 is CBN_DROPDOWN: the field takes the focus before its list
    // comes down.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"COMMAND 14 3", "COMMAND 14 7"}));  // focus, dropped
  });
  // The third entry of the dropped list, "12": the list goes, the focus stays.
  m_machine.ClickAt([] { return AtPixel(kCombo, 10, 22 + 2 * 16 + 8); });
  m_machine.Then([&] {
    EXPECT_NE(GetWindow(droppedList(), GW_OWNER), Active());
    EXPECT_FALSE(SendMessage(Item(kCombo), CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(GetFocus(), Item(kCombo));
    EXPECT_EQ(Take(), (std::vector<std::string>{selchange}));
    EXPECT_EQ(SendMessage(Item(kCombo), CB_GETCURSEL, 0, 0), 2);
    char text[8] = {};
    // Asks for entry 1 while entry 2 is selected, to show that the text goes by the index and not
    // by the selection.
    SendMessage(Item(kCombo), CB_GETLBTEXT, 1, LParamFromPointer(text));
    EXPECT_STREQ(text, "10");
  });
  // With the list up, the arrows still move the selection, here from 2 to 1, and report it like a
  // click.
  m_machine.KeyPress(VK_UP);
  m_machine.Then([&] {
    EXPECT_EQ(Take(), (std::vector<std::string>{selchange}));
    EXPECT_EQ(SendMessage(Item(kCombo), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(
        SendMessage(Item(kCombo), CB_FINDSTRING, static_cast<WPARAM>(-1), LParamFromPointer("12")),
        2);
    char text[8] = {};
    GetWindowText(Item(kCombo), text, sizeof text);
    EXPECT_STREQ(text, "10");
  });
  m_machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogBoxTest, DroppedComboListGoesUpOnAClickElsewhereF4OrEscape) {
  // The list counts as dropped when the window just under the field is owned by the dialog. The
  // check goes by what is on the screen, not by the combo box's own report.
  const auto dropped = [] {
    RECT field;
    GetWindowRect(Item(kCombo), &field);
    return GetWindow(WindowFromPoint(POINT{field.left + 5, field.bottom + 5}), GW_OWNER) ==
           Active();
  };
  m_machine.ClickAt([] { return InControl(kCombo); });
  m_machine.Then([&] { EXPECT_TRUE(dropped()); });
  m_machine.ClickAt([] { return InControl(kLabel); });  // elsewhere in the dialog
  m_machine.Then([&] {
    EXPECT_FALSE(dropped());
    // Closing the list by a click elsewhere chooses nothing, so the entry selected in the set-up
    // stays.
    EXPECT_EQ(SendMessage(Item(kCombo), CB_GETCURSEL, 0, 0), 0);
  });
  m_machine.ClickAt([] { return InControl(kCombo); });
  m_machine.ClickAt([] { return InControl(kCombo); });  // the field again
  m_machine.Then([&] { EXPECT_FALSE(dropped()); });
  m_machine.KeyPress(VK_F4);
  m_machine.Then([&] { EXPECT_TRUE(dropped()); });
  // With the list down, Escape is used up by closing it. The dialog stays open and the combo box
  // keeps the focus, so it takes a second Escape to cancel.
  m_machine.KeyPress(VK_ESCAPE);  // the list's, not the dialog's
  m_machine.Then([&] {
    EXPECT_FALSE(dropped());
    EXPECT_EQ(GetFocus(), Item(kCombo));
    Take();
  });
  m_machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(Run(), IDCANCEL);
  // The combo box loses the focus as the dialog goes.
  EXPECT_EQ(Take(), (std::vector<std::string>{"COMMAND 2 0", "COMMAND 14 4"}));
}

TEST_F(DialogBoxTest, CloseFromTheSystemMenuIsCancelAndTheOwnerIsDisabledMeanwhile) {
  m_machine.Then([this] {
    EXPECT_FALSE(IsWindowEnabled(m_owner));
    const HMENU menu = GetSystemMenu(Active(), FALSE);
    // A dialog with this frame can be moved and closed but not sized or maximized, so its system
    // menu grays the last two.
    EXPECT_EQ(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0);
    EXPECT_EQ(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND) & MF_GRAYED, 0);
    EXPECT_NE(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED, 0);
    EXPECT_NE(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED, 0);
  });
  // Posted, not sent, so that the dialog's own message loop picks it up after this step has
  // returned. It reaches the procedure as an ordinary IDCANCEL command.
  m_machine.Then([] { PostMessage(Active(), WM_SYSCOMMAND, SC_CLOSE, 0); });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(Take(), (std::vector<std::string>{"COMMAND 2 0"}));
  // The owner must be enabled again before the dialog's window goes, or the system would make some
  // other window active. The next line checks that the owner did become active.
  EXPECT_TRUE(IsWindowEnabled(m_owner));
  EXPECT_EQ(GetActiveWindow(), m_owner);
}

TEST_F(DialogBoxTest, AltF4ClosesLikeClose) {
  m_machine.AltKeyPress(VK_F4);
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogBoxTest, TemplateUnitsBecomePixelsThroughTheBaseUnits) {
  // One call gives both units: the width in the low word, the height in the high word. A
  // horizontal dialog unit is a quarter of the first, a vertical one an eighth of the second.
  const LONG units = GetDialogBaseUnits();
  const int baseX = LOWORD(static_cast<DWORD>(units));
  const int baseY = HIWORD(static_cast<DWORD>(units));
  EXPECT_GT(baseX, 4);
  EXPECT_GT(baseY, 8);
  m_machine.Then([&] {
    RECT client;
    GetClientRect(Active(), &client);
    // The template's 220 by 150 units are the client area, without frame and caption. With base
    // units of 8 by 16 that is 440 by 300 pixels.
    EXPECT_EQ(client.right, 220 * baseX / 4);
    EXPECT_EQ(client.bottom, 150 * baseY / 8);
    RECT bar;
    GetWindowRect(Item(kHorizontalBar), &bar);
    // GetWindowRect answers in screen coordinates, while the template places controls within the
    // dialog's client area, so the corner is converted before it is compared.
    POINT topLeft{bar.left, bar.top};
    ScreenToClient(Active(), &topLeft);
    EXPECT_EQ(topLeft, (POINT{12 * baseX / 4, 16 * baseY / 8}));
    EXPECT_EQ(bar.right - bar.left, 125 * baseX / 4);
    // The rectangle is chosen to come out in whole base units: 4 across is one width and 12 is
    // three, 8 down is one height and 16 is two.
    RECT mapped{4, 8, 12, 16};
    MapDialogRect(Active(), &mapped);
    EXPECT_EQ(mapped, (RECT{baseX, baseY, 3 * baseX, 2 * baseY}));
    // The dialog's origin is the owner's client origin plus its own position.
    RECT window;
    GetWindowRect(Active(), &window);
    POINT origin{0, 0};
    ClientToScreen(m_owner, &origin);
    // The template's position is 20, 20 in units. With base units of 8 by 16 both come to 40
    // pixels from the owner's client corner.
    EXPECT_EQ(window.left, origin.x + 20 * baseX / 4);
    EXPECT_EQ(window.top, origin.y + 20 * baseY / 8);
  });
  m_machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogBoxTest, DialogItemsByIdAndTheirTexts) {
  m_machine.Then([] {
    const HWND dialog = Active();
    SetDlgItemText(dialog, kLabel, "Changed");
    char text[16] = {};
    // The length returned leaves out the terminating zero, so "Changed" counts 7.
    EXPECT_EQ(GetDlgItemText(dialog, kLabel, text, sizeof text), 7);
    EXPECT_STREQ(text, "Changed");
    // An id that no control has gives a null window, and a message sent to such an id answers 0.
    EXPECT_FALSE(GetDlgItem(dialog, 999));
    EXPECT_EQ(SendDlgItemMessage(dialog, 999, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessage(dialog, kList, LB_GETCOUNT, 0, 0), 10);
    // Tab order wraps from Cancel to the speed bar. The arrow order in the next line stays inside
    // the group that OK and Cancel share.
    EXPECT_EQ(GetNextDlgTabItem(dialog, Item(IDCANCEL), FALSE), Item(kHorizontalBar));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, Item(IDOK), FALSE), Item(IDCANCEL));
    // The answer holds the default button's id in the low word and, in the high word, the fixed
    // mark that says there is one.
    EXPECT_EQ(SendMessage(dialog, WM_USER + 0, 0, 0), MAKELONG(IDOK, 0x534B));  // DM_GETDEFID
  });
  m_machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST(DialogBoxControls, SimpleComboAndListBoxesOfWholeRows) {
  telra_testing::Machine machine;
  DialogTemplate dialog;
  dialog.caption = "Sizes";
  dialog.width = 120;
  dialog.height = 100;
  // The simple combo keeps its list open under the field, and the list box is 40 units high, which
  // needn't be a whole number of text rows. The first step checks how that is settled.
  dialog.controls = {
      {ControlKind::ComboBox, kCombo, "", 4, 4, 50, 60, CBS_SIMPLE | WS_TABSTOP},
      {ControlKind::ListBox, kList, "", 60, 4, 50, 40, WS_BORDER | WS_TABSTOP},
  };
  RegisterDialogTemplate("SIZES", std::move(dialog));
  // This test has no fixture, so lines left by an earlier test have to be cleared here.
  Record().clear();
  // Set by the first step and read by the later ones when they run, so that step must stay first.
  // It lives outside the steps because each of them is a separate function.
  int rowHeight = 0;
  machine.Then([&] {
    const HDC dc = GetDC(HWND());
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    rowHeight = metrics.tmHeight;
    ReleaseDC(HWND(), dc);
    RECT list;
    GetWindowRect(Item(kList), &list);
    // Shortened to whole rows of the font, inside its border.
    EXPECT_EQ((list.bottom - list.top - 2) % rowHeight, 0);
    // The list may give up part of a row but no more: the height asked for, 40 units in pixels,
    // exceeds the real one by at most a row.
    EXPECT_LE(40 * HIWORD(static_cast<DWORD>(GetDialogBaseUnits())) / 8 - (list.bottom - list.top),
              rowHeight);
    for (const char* size : {"8", "10", "12"}) {
      SendMessage(Item(kCombo), CB_ADDSTRING, 0, LParamFromPointer(size));
    }
  });
  // The simple combo's list shows under its field: click its second entry.
  machine.ClickAt([&] { return AtPixel(kCombo, 10, rowHeight + 6 + rowHeight + rowHeight / 2); });
  machine.Then([] {
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"COMMAND 14 3", "COMMAND 14 1"}));  // focus, selection
    EXPECT_EQ(SendMessage(Item(kCombo), CB_GETCURSEL, 0, 0), 1);
  });
  machine.Then([&] {
    const POINT at = AtPixel(kCombo, 10, rowHeight + 6 + rowHeight / 2);
    machine.DoubleClick(at.x, at.y);
  });
  machine.Then([] {
    // The first press moves the selection from 1 to 0 and reports it, and the second adds
    // CBN_DBLCLK, code 2.
    EXPECT_EQ(Take(), (std::vector<std::string>{"COMMAND 14 1", "COMMAND 14 2"}));
    EXPECT_EQ(SendMessage(Item(kCombo), CB_GETCURSEL, 0, 0), 0);
  });
  machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(DialogBox(HINSTANCE(), "SIZES", HWND(), RecordingProc), IDCANCEL);
}

TEST(DialogBoxControls, AutoRadioButtonsKeepOneCheckedInTheirGroup) {
  telra_testing::Machine machine;
  DialogTemplate dialog;
  dialog.caption = "Speeds";
  dialog.width = 120;
  dialog.height = 80;
  // The group runs from one WS_GROUP control up to the next, so the three radio buttons belong
  // together and OK, with its own WS_GROUP, stays out of it.
  dialog.controls = {
      {ControlKind::Button, 21, "&Slow", 4, 4, 60, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, 22, "&Medium", 4, 18, 60, 12, BS_AUTORADIOBUTTON},
      {ControlKind::Button, 23, "&Fast", 4, 32, 60, 12, BS_AUTORADIOBUTTON},
      {ControlKind::Button, IDOK, "OK", 70, 4, 40, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
  };
  RegisterDialogTemplate("SPEEDS", std::move(dialog));
  Record().clear();
  // Gives the three states as one string, with x for checked, so "-x-" means that just the middle
  // button is on.
  const auto checks = [] {
    std::string marks;
    for (int id = 21; id <= 23; ++id) marks += IsDlgButtonChecked(Active(), id) ? 'x' : '-';
    return marks;
  };
  machine.ClickAt([] { return InControl(22, 0.05); });
  machine.Then([&] {
    EXPECT_EQ(checks(), "-x-");
    EXPECT_EQ(GetFocus(), Item(22));
  });
  machine.KeyPress(VK_DOWN);  // the arrows move round the group and choose
  machine.Then([&] {
    EXPECT_EQ(checks(), "--x");
    EXPECT_EQ(GetFocus(), Item(23));
  });
  // From the last button of the group the arrow wraps to the first one, and doesn't go on to OK.
  machine.KeyPress(VK_DOWN);
  machine.Then([&] { EXPECT_EQ(checks(), "x--"); });
  machine.Then(
      [] { CheckDlgButton(Active(), 22, BST_CHECKED); });  // the program's own: no others change
  machine.Then([&] {
    EXPECT_EQ(checks(), "xx-");
    // The click and both arrow moves report BN_CLICKED, in the order 22, 23, 21. The mark set by
    // CheckDlgButton reports nothing and leaves 21 checked beside it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"COMMAND 22 0", "COMMAND 23 0", "COMMAND 21 0"}));
  });
  // The focus is on a radio button, so Enter goes to the default push button and the dialog ends
  // with IDOK.
  machine.KeyPress(VK_RETURN);
  EXPECT_EQ(DialogBox(HINSTANCE(), "SPEEDS", HWND(), RecordingProc), IDOK);
}

// Sets the speed bar to 0..20 at 10 and ignores every scroll code.
BOOL IgnoringProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    SetScrollRange(GetDlgItem(dialog, kHorizontalBar), SB_CTL, 0, 20, FALSE);
    SetScrollPos(GetDlgItem(dialog, kHorizontalBar), SB_CTL, 10, TRUE);
    return TRUE;
  }
  if (message == WM_HSCROLL) {
    // Just the horizontal bar is watched here, so the name goes in without the "H " that
    // RecordingProc puts in front.
    Record().push_back(ScrollName(wParam));
    return TRUE;
  }
  if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return message == WM_COMMAND;
}

TEST_F(DialogBoxTest, TheBarLeavesItsThumbToItsOwner) {
  m_machine.ClickAt([] { return AtPixel(kHorizontalBar, 245, 8); });
  m_machine.ClickAt([] { return AtPixel(kHorizontalBar, 220, 8); });
  // Dragged and let go: the thumb goes back where the owner keeps it.
  m_machine.PressAt([] { return AtPixel(kHorizontalBar, 125, 8); });
  m_machine.MoveTo([] { return AtPixel(kHorizontalBar, 200, 8); });
  m_machine.ReleaseAt([] { return AtPixel(kHorizontalBar, 200, 8); });
  m_machine.Then([] {
    // A line, a page and a drag were all reported, yet the position is unchanged: it moves when
    // the owner calls SetScrollPos, and this owner doesn't.
    EXPECT_EQ(GetScrollPos(Item(kHorizontalBar), SB_CTL), 10);
    EXPECT_EQ(Take(), (std::vector<std::string>{"LINEDOWN", "ENDSCROLL", "PAGEDOWN", "ENDSCROLL",
                                                "THUMBTRACK", "THUMBPOSITION", "ENDSCROLL"}));
    // Drawn at 10 again (its edge at pixel 116), not where it was let go
    // (its edge would be at 191).
    RECT bar;
    GetWindowRect(Item(kHorizontalBar), &bar);
    // The masks drop the top byte and compare the plain colour: black for the thumb's edge, light
    // gray for the bare shaft. The drag covered 75 pixels, which is how 116 would have become 191.
    EXPECT_EQ(gdi::Screen().Pixel(bar.left + 116, bar.top + 8) & 0xFFFFFF, 0u);
    EXPECT_EQ(gdi::Screen().Pixel(bar.left + 191, bar.top + 8) & 0xFFFFFF, 0xC0C0C0u);
  });
  m_machine.KeyPress(VK_ESCAPE);
  // Opened directly and not through Run(), because this test needs the procedure that ignores the
  // scroll codes.
  EXPECT_EQ(DialogBox(HINSTANCE(), "CONTROLTEST", m_owner, IgnoringProc), IDCANCEL);
}

// Like RecordingProc it fills the list with ten entries, enough to scroll, but it records nothing.
// Entry 0 is selected so that a click landing on a row by mistake would show as a changed
// selection.
BOOL FramedListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    for (const char* zone : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf",
                             "Hotel", "India", "Juliett"}) {
      SendDlgItemMessage(dialog, kList, LB_ADDSTRING, 0, LParamFromPointer(zone));
    }
    SendDlgItemMessage(dialog, kList, LB_SETCURSEL, 0, 0);
    return TRUE;
  }
  if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return message == WM_COMMAND;
}

// A frame drawn over a list box, as the clock's setup dialog has, lets the
// mouse through to the list and to the list's own scroll bar.
TEST_F(DialogBoxTest, AFrameOverAListPassesClicksOnToTheListsScrollBar) {
  struct Cover {
    const char* name;
    ControlKind kind;
    DWORD style;
  };
  // Both kinds of cover go through the same steps, since they are different window classes and
  // each has to let the mouse through by itself.
  for (const Cover cover : {Cover{"black frame", ControlKind::Static, SS_BLACKFRAME},
                            Cover{"group box", ControlKind::Button, BS_GROUPBOX}}) {
    SCOPED_TRACE(cover.name);
    DialogTemplate dialog;
    dialog.caption = "Framed";
    dialog.width = 140;
    dialog.height = 90;
    // The cover comes first in the template and its rectangle, 4, 4 with 120 by 70 units, encloses
    // the whole list at 10, 14 with 100 by 40. A click on the list is therefore on the cover as
    // well.
    dialog.controls = {
        {cover.kind, -1, "", 4, 4, 120, 70, cover.style},
        {ControlKind::ListBox, kList, "", 10, 14, 100, 40,
         LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    };
    RegisterDialogTemplate("FRAMEDLIST", std::move(dialog));
    // The bar's down arrow, then its track just above that arrow.
    const auto fromBottomRight = [](int up) {
      return [up] {
        RECT rect;
        GetWindowRect(Item(kList), &rect);
        return POINT{rect.right - 5, rect.bottom - up};
      };
    };
    m_machine.ClickAt(fromBottomRight(5));
    m_machine.Then([] {
      // One click on the down arrow scrolls by one entry. The selection stays at 0, which shows
      // that the click went to the bar and not to a row.
      EXPECT_EQ(SendMessage(Item(kList), LB_GETTOPINDEX, 0, 0), 1);
      EXPECT_EQ(SendMessage(Item(kList), LB_GETCURSEL, 0, 0), 0);
    });
    // Keeps the next click from being taken as the second half of a double-click.
    m_machine.Wait(600);
    // One scroll bar's height above the arrow is the track below the thumb, so this click pages
    // and the top index rises by more than a line would bring.
    m_machine.ClickAt(fromBottomRight(kScrollBar + 5));
    m_machine.Then([] {
      EXPECT_GT(SendMessage(Item(kList), LB_GETTOPINDEX, 0, 0), 1);
      EXPECT_EQ(SendMessage(Item(kList), LB_GETCURSEL, 0, 0), 0);
    });
    m_machine.KeyPress(VK_ESCAPE);
    EXPECT_EQ(DialogBox(HINSTANCE(), "FRAMEDLIST", m_owner, FramedListProc), IDCANCEL);
  }
}

// Ends the dialog while it is still being set up, with the value given to DialogBoxParam as the
// result. That value arrives as the lParam of WM_INITDIALOG, so a 42 passed in must come back out.
BOOL EndAtOnceProc(HWND dialog, UINT message, WPARAM, LPARAM param) {
  if (message != WM_INITDIALOG) return FALSE;
  EndDialog(dialog, static_cast<int>(param));
  return TRUE;
}

TEST_F(DialogBoxTest, EndedInItsSetUpTheDialogIsNeverShown) {
  EXPECT_EQ(DialogBoxParam(HINSTANCE(), "CONTROLTEST", m_owner, EndAtOnceProc, 42), 42);
  EXPECT_TRUE(IsWindowEnabled(m_owner));
  // The desktop's first child is the topmost window, so finding the owner there means that no
  // dialog window was left above it.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), m_owner);  // the dialog is gone
}

TEST_F(DialogBoxTest, QuitEndsTheLoopAndIsLeftForTheLoopOutside) {
  m_machine.Then([] { PostQuitMessage(3); });
  // A quit message ends the modal loop without EndDialog, so there is no result from the procedure
  // and the answer is -1.
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(IsWindowEnabled(m_owner));
  MSG message;
  // The dialog's loop has taken the quit message out of the queue and must post it again, or the
  // program's main loop would never learn of it. GetMessage answers FALSE for it, and the exit
  // code 3 is still in wParam.
  EXPECT_FALSE(GetMessage(&message, HWND(), 0, 0));
  EXPECT_EQ(message.wParam, 3);
}

TEST(DialogBoxFailure, UnknownTemplateFails) {
  telra_testing::Machine machine;
  // The two calls report the failure differently: the modal one with -1, the modeless one with a
  // null window.
  EXPECT_EQ(DialogBox(HINSTANCE(), "NO SUCH DIALOG", HWND(), RecordingProc), -1);
  EXPECT_FALSE(CreateDialog(HINSTANCE(), "NO SUCH DIALOG", HWND(), RecordingProc));
}

}  // namespace
}  // namespace user
