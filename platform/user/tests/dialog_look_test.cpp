// The Windows 3.1 look of a dialog and a message box, checked at a few
// telling pixels: the white dialog face, the heavy border of the default
// button, the grey raised thumb and arrows of a scroll bar, the highlighted
// list entry. With TELRA_SNAPSHOT_DIR set, the screens are also written
// there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gdi/screen.h"
#include "platform/user/resources.h"
#include "platform/user/tests/dialog_targets.h"
#include "platform/user/tests/dialog_test_dialog.h"
#include "platform/user/user.h"
#include "testing/machine.h"

namespace user {
namespace {

using testing::kHorizontalBar;
using testing::kLabel;
using testing::kList;

BOOL LookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    for (int hour = -11; hour <= 12; ++hour) {
      const std::string zone =
          "GMT" + std::string(hour >= 0 ? "+" : "") + std::to_string(hour) + " Zone";
      SendDlgItemMessage(dialog, kList, LB_ADDSTRING, 0, LParamFromPointer(zone.c_str()));
    }
    SetScrollRange(GetDlgItem(dialog, kHorizontalBar), SB_CTL, 0, 20, FALSE);
    SetScrollPos(GetDlgItem(dialog, kHorizontalBar), SB_CTL, 10, TRUE);
    SetDlgItemText(dialog, kLabel, "&Zone GMT-8");
    SendDlgItemMessage(dialog, kList, LB_SETCURSEL, 3, 0);
    return TRUE;
  }
  if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
    EndDialog(dialog, wParam);
    return TRUE;
  }
  return FALSE;
}

COLORREF ScreenPixel(POINT at) {
  const std::uint32_t pixel = gdi::Screen().Pixel(at.x, at.y);  // 0x00RRGGBB
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8),
             static_cast<BYTE>(pixel));
}

POINT Offset(HWND window, int x, int y) {
  RECT rect;
  GetWindowRect(window, &rect);
  return POINT{rect.left + x, rect.top + y};
}

void Snapshot(const char* name) {
  if (const char* directory = std::getenv("TELRA_SNAPSHOT_DIR")) {
    EXPECT_TRUE(gdi::WritePng(gdi::Screen(), std::string(directory) + "/" + name));
  }
}

TEST(DialogLook, DialogInTheWindows31Colours) {
  telra_testing::Machine machine;
  testing::RegisterTestDialog();
  machine.Then([] {
    const HWND dialog = GetActiveWindow();
    const COLORREF white = GetSysColor(COLOR_WINDOW);
    const COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    RECT client;
    GetClientRect(dialog, &client);
    POINT inside{client.right - 3, 3};
    ClientToScreen(dialog, &inside);
    EXPECT_EQ(ScreenPixel(inside), white);
    // The default push button: two black lines, the corner left out.
    const HWND ok = GetDlgItem(dialog, IDOK);
    EXPECT_EQ(ScreenPixel(Offset(ok, 0, 0)), white);
    EXPECT_EQ(ScreenPixel(Offset(ok, 5, 0)), black);
    EXPECT_EQ(ScreenPixel(Offset(ok, 5, 1)), black);
    EXPECT_EQ(ScreenPixel(Offset(ok, 5, 2)), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(ScreenPixel(Offset(ok, 10, 6)), face);
    // The scroll bar: black edge, raised arrow face, grey shaft.
    const HWND bar = GetDlgItem(dialog, kHorizontalBar);
    EXPECT_EQ(ScreenPixel(Offset(bar, 0, 8)), black);
    EXPECT_EQ(ScreenPixel(Offset(bar, 1, 1)), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(ScreenPixel(Offset(bar, 40, 8)), GetSysColor(COLOR_SCROLLBAR));
    // The selected entry is drawn in the highlight colour.
    const HWND list = GetDlgItem(dialog, kList);
    int lineHeight = 0;
    {
      const HDC dc = GetDC(list);
      TEXTMETRIC metrics;
      GetTextMetrics(dc, &metrics);
      lineHeight = metrics.tmHeight;
      ReleaseDC(list, dc);
    }
    EXPECT_EQ(ScreenPixel(Offset(list, 150, 1 + 3 * lineHeight + 1)), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(ScreenPixel(Offset(list, 150, 1 + 2 * lineHeight + 1)), white);
    Snapshot("dialog.png");
  });
  machine.KeyPress(VK_RETURN);
  EXPECT_EQ(DialogBox(HINSTANCE(), "CONTROLTEST", HWND(), LookProc), IDOK);
}

TEST(DialogLook, FocusedScrollBarBlinksItsThumb) {
  telra_testing::Machine machine;
  testing::RegisterTestDialog();
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF inverted = face ^ 0x00FFFFFF;
  // The thumb of position 10 covers pixels 117..132 of the bar.
  const auto thumbCentre = [] {
    return ScreenPixel(Offset(GetDlgItem(GetActiveWindow(), kHorizontalBar), 125, 8));
  };
  machine.Then([&] { EXPECT_EQ(thumbCentre(), inverted); });
  machine.Wait(530);
  machine.Then([&] { EXPECT_EQ(thumbCentre(), face); });
  machine.Wait(530);
  machine.Then([&] { EXPECT_EQ(thumbCentre(), inverted); });
  machine.KeyPress(VK_TAB);  // on to the list: the thumb stays plain
  machine.Wait(1100);
  machine.Then([&] { EXPECT_EQ(thumbCentre(), face); });
  machine.KeyPress(VK_RETURN);
  EXPECT_EQ(DialogBox(HINSTANCE(), "CONTROLTEST", HWND(), LookProc), IDOK);
}

TEST(DialogLook, MessageBoxInTheWindows31Colours) {
  telra_testing::Machine machine;
  machine.Then([] {
    const HWND box = GetActiveWindow();
    const HWND ok = GetDlgItem(box, IDOK);
    EXPECT_EQ(ScreenPixel(Offset(ok, 5, 1)), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(ScreenPixel(Offset(GetDlgItem(box, 0xFFFF), 0, 0)), GetSysColor(COLOR_WINDOW));
    Snapshot("message_box.png");
  });
  machine.KeyPress(VK_RETURN);
  EXPECT_EQ(MessageBox(HWND(), "GMT-8 U.S. Pacific  time zone. \r\nFriday, 3/5/93 10:22 AM",
                       "The Time is...", MB_OK),
            IDOK);
}

}  // namespace
}  // namespace user
