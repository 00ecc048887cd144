// The list box's messages as a program sends them: signed indexes in the
// 16-bit wParam, texts and buffers as lParam tokens, the LB_ERR answers,
// and the scroll bar kept to the top entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/user/tests/dialog_targets.h"
#include "platform/user/user.h"
#include "testing/machine.h"

namespace user {
namespace {

class ListBoxMessages : public ::testing::Test {
 protected:
  ListBoxMessages() {
    m_parent = testing::MakeOwnerWindow("ListBoxTestParent", DefWindowProc, "Parent",
                                        RECT{10, 10, 310, 310});
    m_list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_SORT,
                          0, 0, 150, 16 * 4 + 2, m_parent, HMENU(101), HINSTANCE(), nullptr);
  }

  LRESULT Send(UINT message, int wParam, LPARAM lParam = 0) {
    return SendMessage(m_list, message, static_cast<WPARAM>(wParam), lParam);
  }
  LRESULT Add(const char* text) { return Send(LB_ADDSTRING, 0, LParamFromPointer(text)); }
  std::string Text(int index) {
    char buffer[64] = {};
    const LRESULT length = Send(LB_GETTEXT, index, LParamFromPointer(buffer));
    return length == LB_ERR ? "<error>" : std::string(buffer, static_cast<std::size_t>(length));
  }

  telra_testing::Machine m_machine;
  HWND m_parent;
  HWND m_list;
};

TEST_F(ListBoxMessages, EditingFindingAndSelecting) {
  EXPECT_EQ(Add("Paris"), 0);
  EXPECT_EQ(Add("auckland"), 0);  // sorted, case ignored
  EXPECT_EQ(Add("Berlin"), 1);
  EXPECT_EQ(Send(LB_INSERTSTRING, -1, LParamFromPointer("Zulu")), 3);
  EXPECT_EQ(Send(LB_INSERTSTRING, 0, LParamFromPointer("Zero")), 0);
  EXPECT_EQ(Send(LB_INSERTSTRING, 9, LParamFromPointer("Far")), LB_ERR);
  EXPECT_EQ(Send(LB_GETCOUNT, 0), 5);
  EXPECT_EQ(Text(0), "Zero");
  EXPECT_EQ(Text(1), "auckland");
  EXPECT_EQ(Text(5), "<error>");
  EXPECT_EQ(Send(LB_GETTEXTLEN, 1), 8);
  EXPECT_EQ(Send(LB_GETTEXTLEN, -1), LB_ERR);

  EXPECT_EQ(Send(LB_GETCURSEL, 0), LB_ERR);
  EXPECT_EQ(Send(LB_FINDSTRING, -1, LParamFromPointer("BER")), 2);
  EXPECT_EQ(Send(LB_FINDSTRING, -1, LParamFromPointer("Rome")), LB_ERR);
  EXPECT_EQ(Send(LB_SELECTSTRING, -1, LParamFromPointer("pa")), 3);
  EXPECT_EQ(Send(LB_GETCURSEL, 0), 3);
  EXPECT_EQ(Send(LB_GETSEL, 3), 1);
  EXPECT_EQ(Send(LB_GETSEL, 2), 0);
  EXPECT_EQ(Send(LB_SETCURSEL, 7), LB_ERR);
  EXPECT_EQ(Send(LB_GETCURSEL, 0), 3);
  EXPECT_EQ(Send(LB_SETCURSEL, -1), LB_ERR);  // cleared, and answered so
  EXPECT_EQ(Send(LB_GETCURSEL, 0), LB_ERR);

  EXPECT_EQ(Send(LB_SETITEMDATA, 2, 0x12345678), LB_OKAY);
  EXPECT_EQ(Send(LB_DELETESTRING, 0), 4);  // the data moves with its entry
  EXPECT_EQ(Send(LB_GETITEMDATA, 1), 0x12345678);
  EXPECT_EQ(Send(LB_DELETESTRING, 4), LB_ERR);
  EXPECT_EQ(Send(LB_RESETCONTENT, 0), LB_OKAY);
  EXPECT_EQ(Send(LB_GETCOUNT, 0), 0);
}

TEST_F(ListBoxMessages, ScrollBarShowsWhileTheEntriesDoNotFitAndFollowsTheTop) {
  const HWND bar = GetWindow(m_list, GW_CHILD);
  ASSERT_TRUE(bar);
  for (const char* city : {"a", "b", "c", "d"}) Add(city);
  EXPECT_FALSE(IsWindowVisible(bar));  // four rows, four entries
  for (const char* city : {"e", "f", "g", "h", "i", "j"}) Add(city);
  EXPECT_TRUE(IsWindowVisible(bar));
  int minimum = -1;
  int maximum = -1;
  GetScrollRange(m_list, SB_VERT, &minimum, &maximum);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 6);  // the top entry of the last full page
  EXPECT_EQ(Send(LB_SETCURSEL, 8), 8);
  EXPECT_EQ(Send(LB_GETTOPINDEX, 0), 5);
  EXPECT_EQ(GetScrollPos(m_list, SB_VERT), 5);
  // The list scrolls itself on its bar's codes.
  SendMessage(m_list, WM_VSCROLL, SB_LINEUP, MAKELPARAM(0, LOWORD(bar.value)));
  EXPECT_EQ(Send(LB_GETTOPINDEX, 0), 4);
  SendMessage(m_list, WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(1, LOWORD(bar.value)));
  EXPECT_EQ(Send(LB_GETTOPINDEX, 0), 1);
  SendMessage(m_list, WM_VSCROLL, SB_PAGEDOWN, MAKELPARAM(0, LOWORD(bar.value)));
  EXPECT_EQ(Send(LB_GETTOPINDEX, 0), 4);
  EXPECT_EQ(Send(LB_SETTOPINDEX, 100), LB_ERR);
  EXPECT_EQ(Send(LB_SETTOPINDEX, 9), LB_OKAY);
  EXPECT_EQ(Send(LB_GETTOPINDEX, 0), 6);
  Send(LB_RESETCONTENT, 0);
  EXPECT_FALSE(IsWindowVisible(bar));
}

// A font of other rows than the System font's: the list is fitted anew to
// whole rows of it, and scrolled to the end its last entry fills the last
// row, with no empty row below it.
TEST_F(ListBoxMessages, AnotherFontRefitsWholeRowsAndTheEndShowsNoEmptyRow) {
  LOGFONT small;
  small.lfHeight = -11;
  std::strcpy(small.lfFaceName, "Helv");
  const HFONT font = CreateFontIndirect(&small);
  const HDC dc = GetDC(m_list);
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(m_list, dc);
  const int rowHeight = metrics.tmHeight;
  ASSERT_NE(rowHeight, 16);

  Send(WM_SETFONT, static_cast<int>(font.value), TRUE);
  RECT client;
  GetClientRect(m_list, &client);
  EXPECT_EQ(client.bottom % rowHeight, 0);
  EXPECT_GT(client.bottom + rowHeight, 16 * 4);  // as many rows as fit the height asked
  const int rows = client.bottom / rowHeight;
  for (const char* city : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) Add(city);
  Send(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(Send(LB_GETTOPINDEX, 0), 10 - rows);
  Send(LB_SETCURSEL, 9);
  EXPECT_EQ(Send(LB_GETTOPINDEX, 0), 10 - rows);
  DestroyWindow(m_list);
  DeleteObject(font);
}

}  // namespace
}  // namespace user
