// The EDIT control and the combo boxes with an edit field, in a dialog on
// the window system: the selection Tab gives, typing and its
// notifications, Shift and the arrows, the mouse, the blinking caret, and
// a simple combo box's list following what is typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/resources.h"
#include "platform/user/tests/dialog_targets.h"
#include "platform/user/user.h"
#include "testing/machine.h"

namespace user {
namespace {

using testing::AtPixel;

constexpr int kName = 31;
constexpr int kSizes = 32;
constexpr int kCities = 33;

std::vector<std::string>& Record() {
  static std::vector<std::string> record;
  return record;
}

// The records since the last call.
std::vector<std::string> Take() {
  std::vector<std::string> taken;
  taken.swap(Record());
  return taken;
}

BOOL RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    for (const char* size :
         {"8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"}) {
      SendDlgItemMessage(dialog, kSizes, CB_ADDSTRING, 0, LParamFromPointer(size));
    }
    for (const char* city : {"Athens", "Berlin", "Bern", "Cairo"}) {
      SendDlgItemMessage(dialog, kCities, CB_ADDSTRING, 0, LParamFromPointer(city));
    }
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  if (wParam == IDOK || wParam == IDCANCEL) {
    EndDialog(dialog, wParam);
    return TRUE;
  }
  Record().push_back(std::to_string(static_cast<int>(wParam)) + " " +
                     std::to_string(HIWORD(static_cast<DWORD>(lParam))));
  return TRUE;
}

HWND Item(int id) { return GetDlgItem(GetActiveWindow(), id); }

std::string TextOf(int id) {
  char text[64] = {};
  GetDlgItemText(GetActiveWindow(), id, text, sizeof text);
  return text;
}

// EM_GETSEL's or CB_GETEDITSEL's answer, as "start-end".
std::string Selection(int id, UINT message) {
  const auto answer = static_cast<DWORD>(SendMessage(Item(id), message, 0, 0));
  return std::to_string(LOWORD(answer)) + "-" + std::to_string(HIWORD(answer));
}

class EditControlTest : public ::testing::Test {
 protected:
  EditControlTest() {
    DialogTemplate dialog;
    dialog.caption = "Entry";
    dialog.width = 160;
    dialog.height = 100;
    dialog.controls = {
        {ControlKind::Static, -1, "&Name:", 4, 4, 40, 9, SS_LEFT},
        {ControlKind::Edit, kName, "Seattle", 4, 14, 80, 12,
         ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {ControlKind::Static, -1, "&Size:", 90, 4, 40, 9, SS_LEFT},
        {ControlKind::ComboBox, kSizes, "", 90, 14, 40, 60, CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP},
        {ControlKind::ComboBox, kCities, "", 4, 40, 60, 50, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {ControlKind::Button, IDOK, "OK", 4, 80, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    RegisterDialogTemplate("ENTRY", std::move(dialog));
    Record().clear();
  }

  int Run() { return DialogBox(HINSTANCE(), "ENTRY", HWND(), RecordingProc); }

  telra_testing::Machine m_machine;
};

TEST_F(EditControlTest, TabSelectsAllAndTypingReplacesItWithNotifications) {
  m_machine.Then([] {
    // The first tab stop has the focus and its text selected, as after Tab.
    EXPECT_EQ(GetFocus(), Item(kName));
    EXPECT_EQ(Selection(kName, EM_GETSEL), "0-7");
    EXPECT_EQ(SendMessage(Item(kName), WM_GETDLGCODE, 0, 0),
              DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
    EXPECT_EQ(Take(), (std::vector<std::string>{"31 256"}));  // EN_SETFOCUS
  });
  m_machine.Type("Ro");
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kName), "Ro");
    EXPECT_EQ(Selection(kName, EM_GETSEL), "2-2");
    EXPECT_EQ(SendMessage(Item(kName), EM_GETMODIFY, 0, 0), TRUE);
    // EN_UPDATE before each change shows, EN_CHANGE after.
    EXPECT_EQ(Take(), (std::vector<std::string>{"31 1024", "31 768", "31 1024", "31 768"}));
  });
  // Shift+Home selects back to the start; End, then Backspace and Delete.
  m_machine.Type("me");
  m_machine.ShiftKeyPress(VK_LEFT);
  m_machine.ShiftKeyPress(VK_LEFT);
  m_machine.Then([] { EXPECT_EQ(Selection(kName, EM_GETSEL), "2-4"); });
  m_machine.KeyPress(VK_DELETE);
  m_machine.KeyPress(VK_HOME);
  m_machine.KeyPress(VK_DELETE);
  m_machine.KeyPress(VK_END);
  m_machine.KeyPress(VK_BACK);
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kName), "");
    Take();
    // The program's own text and selection.
    SetDlgItemText(GetActiveWindow(), kName, "Lisbon");
    EXPECT_EQ(SendMessage(Item(kName), EM_GETMODIFY, 0, 0), FALSE);
    SendMessage(Item(kName), EM_SETSEL, 0, MAKELPARAM(1, 0xFFFF));
    EXPECT_EQ(Selection(kName, EM_GETSEL), "1-6");
    SendMessage(Item(kName), EM_REPLACESEL, 0, LParamFromPointer("ondon"));
    EXPECT_EQ(TextOf(kName), "London");
    SendMessage(Item(kName), EM_LIMITTEXT, 8, 0);
  });
  m_machine.Type("xyz");
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kName), "Londonxy");
    const std::vector<std::string> record = Take();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back(), "31 1281");  // EN_MAXTEXT
  });
  // Tab to the combo box: EN_KILLFOCUS, then the combo box's CBN_SETFOCUS.
  m_machine.KeyPress(VK_TAB);
  m_machine.Then([] {
    EXPECT_EQ(Take(), (std::vector<std::string>{"31 512", "32 3"}));
    EXPECT_EQ(GetParent(GetFocus()), Item(kSizes));
  });
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditControlTest, TheMousePlacesTheCaretAndDragsASelection) {
  const auto inText = [](int x) {
    return [x] {
      RECT rect;
      GetWindowRect(Item(kName), &rect);
      return POINT{rect.left + x, (rect.top + rect.bottom) / 2};
    };
  };
  // A pixel right of "S" (past the border and the margin): the caret
  // between "S" and "e".
  m_machine.ClickAt([&] {
    const HDC dc = GetDC(Item(kName));
    const int s = LOWORD(GetTextExtent(dc, "S", 1));
    ReleaseDC(Item(kName), dc);
    return inText(1 + 2 + s + 1)();
  });
  m_machine.Then([] { EXPECT_EQ(Selection(kName, EM_GETSEL), "1-1"); });
  // Dragged out of the right edge: the selection runs to the end.
  m_machine.PressAt(inText(2));
  m_machine.MoveTo([] {
    RECT rect;
    GetWindowRect(Item(kName), &rect);
    return POINT{rect.right + 20, (rect.top + rect.bottom) / 2};
  });
  m_machine.ReleaseAt([] {
    RECT rect;
    GetWindowRect(Item(kName), &rect);
    return POINT{rect.right + 20, (rect.top + rect.bottom) / 2};
  });
  m_machine.Then([] { EXPECT_EQ(Selection(kName, EM_GETSEL), "0-7"); });
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditControlTest, TheCaretBlinksEveryBlinkTimeAndGoesWithTheFocus) {
  EXPECT_EQ(GetCaretBlinkTime(), 530u);
  POINT caret{};
  const auto caretPixel = [&] { return m_machine.Pixel(caret.x, caret.y + 2); };
  m_machine.KeyPress(VK_END);
  m_machine.Then([&] {
    ASSERT_TRUE(GetCaretPos(&caret));
    ClientToScreen(Item(kName), &caret);
    EXPECT_EQ(caretPixel(), 0x000000u);  // drawn at once after a move
  });
  m_machine.Wait(540);
  m_machine.Then([&] { EXPECT_EQ(caretPixel(), 0xFFFFFFu); });
  m_machine.Wait(530);
  m_machine.Then([&] { EXPECT_EQ(caretPixel(), 0x000000u); });
  // A repaint of the edit while the caret shows leaves one caret, which
  // goes at the next blink.
  m_machine.Then([&] {
    InvalidateRect(Item(kName), nullptr, TRUE);
    UpdateWindow(Item(kName));
    EXPECT_EQ(caretPixel(), 0x000000u);
  });
  m_machine.Wait(530);
  m_machine.Then([&] { EXPECT_EQ(caretPixel(), 0xFFFFFFu); });
  m_machine.KeyPress(VK_TAB);
  m_machine.Wait(1100);
  m_machine.Then([&] {
    EXPECT_EQ(caretPixel(), 0xFFFFFFu);
    // The combo box's edit has it now.
    POINT now{};
    ASSERT_TRUE(GetCaretPos(&now));
    EXPECT_NE(GetFocus(), Item(kName));
  });
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(Run(), IDOK);
  EXPECT_FALSE(GetCaretPos(&caret));  // gone with the dialog
}

TEST_F(EditControlTest, TypingInASimpleComboSelectsTheFirstEntryItBeginsAndChoosingFillsTheEdit) {
  m_machine.KeyPress(VK_TAB);
  m_machine.Then([] {
    Take();
    SendMessage(Item(kSizes), CB_SETCURSEL, 0, 0);
    EXPECT_EQ(TextOf(kSizes), "8");
  });
  // "2" leads to "20", "24" to "24": the list moves, the text stays as typed.
  m_machine.Type("2");
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kSizes), "2");
    EXPECT_EQ(SendMessage(Item(kSizes), CB_GETCURSEL, 0, 0), 6);
    EXPECT_EQ(Take(), (std::vector<std::string>{"32 6", "32 5"}));  // EDITUPDATE, EDITCHANGE
  });
  m_machine.Type("4");
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kSizes), "24");
    EXPECT_EQ(SendMessage(Item(kSizes), CB_GETCURSEL, 0, 0), 8);
  });
  // "15" begins no entry: nothing is selected, the text is kept.
  m_machine.KeyPress(VK_BACK);
  m_machine.KeyPress(VK_BACK);
  m_machine.Type("15");
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kSizes), "15");
    EXPECT_EQ(SendMessage(Item(kSizes), CB_GETCURSEL, 0, 0), CB_ERR);
    Take();
  });
  // Down chooses the first entry: its text in the edit, all selected.
  m_machine.KeyPress(VK_DOWN);
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kSizes), "8");
    EXPECT_EQ(Selection(kSizes, CB_GETEDITSEL), "0-1");
    EXPECT_EQ(Take(), (std::vector<std::string>{"32 1"}));  // CBN_SELCHANGE only
    SendMessage(Item(kSizes), CB_SETEDITSEL, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(Selection(kSizes, CB_GETEDITSEL), "1-1");
    SendMessage(Item(kSizes), CB_LIMITTEXT, 2, 0);
  });
  m_machine.Type("000");
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kSizes), "80");
    SetDlgItemText(GetActiveWindow(), kSizes, "36");
    EXPECT_EQ(SendMessage(Item(kSizes), WM_GETTEXTLENGTH, 0, 0), 2);
    EXPECT_EQ(SendMessage(Item(kSizes), CB_GETCURSEL, 0, 0), 11);
    // New entries leave the typed text alone.
    SendMessage(Item(kSizes), CB_ADDSTRING, 0, LParamFromPointer("96"));
    EXPECT_EQ(TextOf(kSizes), "36");
  });
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditControlTest, ADropDownComboTypesInItsEditAndF4DropsTheListThatEnterTakesUp) {
  m_machine.KeyPress(VK_TAB);
  m_machine.KeyPress(VK_TAB);
  m_machine.Type("BE");
  m_machine.Then([] {
    EXPECT_EQ(GetParent(GetFocus()), Item(kCities));
    EXPECT_EQ(TextOf(kCities), "BE");
    EXPECT_EQ(SendMessage(Item(kCities), CB_GETCURSEL, 0, 0), 1);  // Berlin
  });
  m_machine.KeyPress(VK_F4);
  m_machine.Then([] { EXPECT_EQ(SendMessage(Item(kCities), CB_GETDROPPEDSTATE, 0, 0), TRUE); });
  m_machine.KeyPress(VK_DOWN);
  m_machine.Then([] {
    EXPECT_EQ(TextOf(kCities), "Bern");
    EXPECT_EQ(Selection(kCities, CB_GETEDITSEL), "0-4");
  });
  // Enter takes the list up and leaves the dialog open.
  m_machine.KeyPress(VK_RETURN);
  m_machine.Then([] {
    EXPECT_EQ(SendMessage(Item(kCities), CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_TRUE(IsWindow(Item(kCities)));
  });
  m_machine.KeyPress(VK_RETURN);
  EXPECT_EQ(Run(), IDOK);
}

}  // namespace
}  // namespace user
