// Dialog units, keyboard navigation order and message-box layout.
#include <gtest/gtest.h>

#include "platform/user/dialogs/dialog_navigation.h"
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/dialogs/message_box_layout.h"
#include "platform/user/user.h"

namespace user {
namespace {

TEST(DialogUnits, BaseUnitsFromTheAlphabetAndPixelsFromUnits) {
  // The horizontal unit is the average width of the 52 letters, upper and lower case together: 416
  // pixels over 52 letters give 8.
  EXPECT_EQ(BaseUnitsFromFont(52 * 8, 16), (DialogBaseUnits{8, 16}));
  // 441 over 52 is about 8.48 and goes down to 8. One pixel more makes exactly 8.5, which goes up
  // to 9.
  EXPECT_EQ(BaseUnitsFromFont(52 * 8 + 25, 16).x, 8);  // rounded
  EXPECT_EQ(BaseUnitsFromFont(52 * 8 + 26, 16).x, 9);
  const DialogBaseUnits base{8, 16};
  // The setup dialog's speed bar at 17,21 sized 125 x 8.
  EXPECT_EQ(DialogRectToPixels(RECT{17, 21, 17 + 125, 21 + 8}, base), (RECT{34, 42, 284, 58}));
  // Multiply first: 3 units of a 9-pixel font are 6 pixels, not 3 * 2.
  EXPECT_EQ(DialogXToPixels(3, {9, 16}), 6);
  // 9 * 13 / 8 is 14.625, and the fraction is cut off, unlike the rounding of the base units.
  EXPECT_EQ(DialogYToPixels(9, {8, 13}), 14);
}

// The setup dialog's controls in template order.
std::vector<NavigationEntry> SetupDialogEntries() {
  // The tests below use the places in this list as numbers: the scroll bar is 1, the list box 7
  // and OK 8, and these three are the tab stops. A new entry in the middle would shift them.
  return {
      {0},                                         // group box
      {WS_GROUP | WS_TABSTOP},                     // scroll bar
      {0},                                         // "Slow"
      {0},                                         // "Fast"
      {0},                                         // frame
      {WS_GROUP},                                  // label
      {0},                                         // zone name
      {WS_GROUP | WS_TABSTOP},                     // list box
      {WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},  // OK
  };
}

TEST(DialogNavigation, TabGoesRoundTheTabStops) {
  auto entries = SetupDialogEntries();
  // A start of -1 means that nothing has the focus yet: forwards gives the first stop, backwards
  // the last.
  EXPECT_EQ(NextTabStop(entries, -1, false), 1);
  EXPECT_EQ(NextTabStop(entries, -1, true), 8);
  EXPECT_EQ(NextTabStop(entries, 1, false), 7);
  EXPECT_EQ(NextTabStop(entries, 7, false), 8);
  EXPECT_EQ(NextTabStop(entries, 8, false), 1);
  EXPECT_EQ(NextTabStop(entries, 1, true), 8);
  entries[7].usable = false;  // a disabled list is passed over
  EXPECT_EQ(NextTabStop(entries, 1, false), 8);
  std::vector<NavigationEntry> one = {{0}, {WS_TABSTOP}};
  // A single stop leads back to itself, while a dialog without stops gives -1.
  EXPECT_EQ(NextTabStop(one, 1, false), 1);
  std::vector<NavigationEntry> none = {{0}, {WS_GROUP}};
  EXPECT_EQ(NextTabStop(none, -1, false), -1);
}

TEST(DialogNavigation, ArrowsStayInTheGroup) {
  // Three check boxes in one group, then a button group.
  std::vector<NavigationEntry> entries = {
      {WS_GROUP | WS_TABSTOP}, {0}, {0}, {WS_GROUP | WS_TABSTOP}};
  EXPECT_EQ(NextInGroup(entries, 0, false), 1);
  // A group ends just before the next WS_GROUP entry, so forwards from 2 goes round to 0 and not
  // on to 3. Backwards from 0 goes to 2 in the same way.
  EXPECT_EQ(NextInGroup(entries, 2, false), 0);
  EXPECT_EQ(NextInGroup(entries, 0, true), 2);
  entries[1].usable = false;
  EXPECT_EQ(NextInGroup(entries, 0, false), 2);
  EXPECT_EQ(NextInGroup(entries, 3, false), 3);  // alone in its group
  // There is no entry 9, and a start outside the list gives -1.
  EXPECT_EQ(NextInGroup(entries, 9, false), -1);
}

TEST(MessageBoxButtons, ButtonsDefaultAndEscapeFollowTheType) {
  struct Case {
    UINT type;
    std::vector<int> ids;
    int defaultIndex;
    int escapeId;
  };
  // An escapeId of 0 means that Escape has no button to stand for, as with Yes and No alone. A
  // lone OK answers to Escape too. MB_DEFBUTTON3 on a box with two buttons names one that isn't
  // there, so the default goes back to the first.
  const Case cases[] = {
      {MB_OK, {IDOK}, 0, IDOK},
      {MB_OKCANCEL, {IDOK, IDCANCEL}, 0, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, 1, 0},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, 2, IDCANCEL},
      {MB_RETRYCANCEL | MB_DEFBUTTON3, {IDRETRY, IDCANCEL}, 0, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_ICONHAND, {IDABORT, IDRETRY, IDIGNORE}, 0, 0},
  };
  for (const Case& c : cases) {
    const MessageBoxButtons result = ButtonsOfMessageBox(c.type);
    std::vector<int> ids;
    for (const MessageBoxButton& button : result.buttons) ids.push_back(button.id);
    EXPECT_EQ(ids, c.ids) << c.type;
    EXPECT_EQ(result.defaultIndex, c.defaultIndex) << c.type;
    EXPECT_EQ(result.escapeId, c.escapeId) << c.type;
  }
}

TEST(MessageBoxLayout, SizedToTheWidestOfTextButtonsAndCaption) {
  const DialogBaseUnits base{8, 16};
  const MessageBoxLayout wide = LayoutMessageBox({300, 32}, 40, 1, base);
  // The text is the widest part here: 300 pixels plus a margin of 16 on either side make 332.
  EXPECT_EQ(wide.client.cx, 300 + 2 * 16);
  EXPECT_EQ(wide.text, (RECT{16, 16, 316, 48}));
  ASSERT_EQ(wide.buttons.size(), 1u);
  // The button row is centred under the text.
  EXPECT_EQ(wide.buttons[0].left + wide.buttons[0].right, wide.client.cx);
  EXPECT_EQ(wide.buttons[0].top, 48 + 16);
  EXPECT_EQ(wide.client.cy, wide.buttons[0].bottom + 12);

  const MessageBoxLayout threeButtons = LayoutMessageBox({20, 16}, 0, 3, base);
  // Three buttons of 72, two gaps of 16 and two margins of 16 make 280, far more than the text of
  // 20 needs.
  EXPECT_EQ(threeButtons.client.cx, 3 * 72 + 2 * 16 + 2 * 16);
  EXPECT_EQ(threeButtons.buttons[1].left - threeButtons.buttons[0].right, 16);

  const MessageBoxLayout longCaption = LayoutMessageBox({20, 16}, 400, 1, base);
  // A long caption widens the box as well, with 48 pixels added to its own width. The short text
  // is then centred instead of starting at the margin.
  EXPECT_EQ(longCaption.client.cx, 400 + 48);
  EXPECT_EQ(longCaption.text.left + longCaption.text.right, longCaption.client.cx);
  EXPECT_EQ(MessageTextWidthLimit(640), 400);
}

}  // namespace
}  // namespace user
