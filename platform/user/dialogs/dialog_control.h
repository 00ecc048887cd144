// What every control window of the dialog manager does the same way: tell
// its parent about a user action in the Win16 WM_COMMAND layout, read its
// style and text, keep the font it was given with WM_SETFONT, and have
// itself painted afresh.
#pragma once

#include <cstdint>
#include <string>

#include "platform/user/user.h"

namespace user {

// WM_COMMAND to the parent: wParam the control's id, lParam the control's
// window in the low word and the notification code in the high word.
void NotifyParent(HWND control, WORD code);

DWORD StyleOf(HWND window);
std::string TextOf(HWND window);

// The whole control painted at the next WM_PAINT, which draws its own
// background.
inline void RedrawControl(HWND control) { InvalidateRect(control, nullptr, FALSE); }

// A mouse message's point: x and y as signed words of lParam.
inline POINT PointOfLParam(LPARAM lParam) {
  return POINT{static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
               static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

// The handle a 16-bit WPARAM carries for a window or a font.
inline HWND WindowFromWord(WORD value) { return HWND(value); }
inline WORD WordOfWindow(HWND window) { return LOWORD(window.value); }

}  // namespace user
