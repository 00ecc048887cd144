// The font chooser on the window system, for one test: the test machine,
// whose steps drive the chooser's modal loop, with an owner window, and helpers
// that find the chooser's lists and their rows while its modal loop runs.
#pragma once

#include <string>

#include "platform/commdlg/color_swatches.h"
#include "platform/commdlg/commdlg.h"
#include "platform/commdlg/font_dialog_template.h"
#include "platform/user/tests/dialog_targets.h"
#include "platform/user/user.h"
#include "testing/machine.h"

namespace commdlg::testing {

class FontDialogMachine {
 public:
  FontDialogMachine() {
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "FontChooserOwner";
    windowClass.hbrBackground = HBRUSH(static_cast<DWORD>(COLOR_APPWORKSPACE + 1));
    RegisterClass(&windowClass);
    m_owner = CreateWindow("FontChooserOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                           200, 150, HWND(), HMENU(), HINSTANCE(), nullptr);
  }

  telra_testing::Machine& Steps() { return m_machine; }
  HWND Owner() const { return m_owner; }

  // A request as the clock makes one, over `font`.
  CHOOSEFONT Request(LOGFONT& font, COLORREF color, LPSTR style) const {
    CHOOSEFONT request;
    request.lStructSize = kChooseFontStructSize;
    request.hwndOwner = m_owner;
    request.lpLogFont = &font;
    request.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    request.rgbColors = color;
    request.lpszStyle = style;
    return request;
  }

 private:
  telra_testing::Machine m_machine;
  HWND m_owner;
};

inline HWND Chooser() { return GetActiveWindow(); }

inline std::string TextOfWindow(HWND window) {
  char text[128] = {};
  GetWindowText(window, text, sizeof text);
  return text;
}

// The selected entry of one of the chooser's lists.
inline std::string Selected(int id) { return TextOfWindow(GetDlgItem(Chooser(), id)); }

inline int IndexOf(int id, const char* text) {
  return SendDlgItemMessage(Chooser(), id, CB_FINDSTRING, static_cast<WPARAM>(-1),
                            LParamFromPointer(text));
}

// The list of a combo box: a simple one's child, or the popup that a
// dropped one shows under its field.
inline HWND ListOf(int id) {
  const HWND combo = GetDlgItem(Chooser(), id);
  if (const HWND child = GetWindow(combo, GW_CHILD)) return child;
  RECT field;
  GetWindowRect(combo, &field);
  return WindowFromPoint(POINT{field.left + 2, field.bottom + 2});
}

// The middle of row `index` of a list that shows, counted from its top row.
inline POINT RowOf(int id, int index) {
  const HWND list = ListOf(id);
  const int height = RowHeightOf(list);
  RECT rect;
  GetWindowRect(list, &rect);
  const int top = SendMessage(list, LB_GETTOPINDEX, 0, 0);
  // Inside the list's border, clear of the colour swatches.
  return POINT{rect.left + 40, rect.top + 1 + (index - top) * height + height / 2};
}

}  // namespace commdlg::testing
