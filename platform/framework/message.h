// One message as a response sees it: the raw parameters of the window
// procedure and the result the response hands back. The helpers split the
// 32-bit lParam into the Win16 words that most messages pack there.
#pragma once

#include "platform/user/user.h"

namespace framework {

struct Message {
  HWND hwnd;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  // What the window procedure returns. For a dialog, TRUE means answered.
  LRESULT result = 0;

  constexpr WORD LParamLow() const { return LOWORD(static_cast<DWORD>(lParam)); }
  constexpr WORD LParamHigh() const { return HIWORD(static_cast<DWORD>(lParam)); }
  // The control that sent a WM_COMMAND notification (null for a menu item or
  // an accelerator), or the scroll bar of a WM_HSCROLL or WM_VSCROLL.
  HWND Control() const { return HWND(message == WM_COMMAND ? LParamLow() : LParamHigh()); }
  // The notification code of a control's WM_COMMAND (1 for an accelerator).
  constexpr WORD NotificationCode() const { return LParamHigh(); }
};

}  // namespace framework
