// Where the dialog and control tests aim: a window for a dialog or box to
// be owned by, and points inside the controls of the active dialog.
#pragma once

#include "platform/user/user.h"

namespace user::testing {

// A shown overlapped window of a class registered on first use, for a
// dialog or message box to be owned by.
inline HWND MakeOwnerWindow(const char* className, WNDPROC procedure, const char* caption,
                            RECT rect) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = className;
  windowClass.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
  RegisterClass(&windowClass);
  return CreateWindow(className, caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect.left, rect.top,
                      rect.right - rect.left, rect.bottom - rect.top, HWND(), HMENU(), HINSTANCE(),
                      nullptr);
}

// A point inside a child of the active window, in screen pixels: `fx`, `fy`
// are where across and down its rectangle, 0 to 1.
inline POINT InControl(int id, double fx = 0.5, double fy = 0.5) {
  RECT rect;
  GetWindowRect(GetDlgItem(GetActiveWindow(), id), &rect);
  return POINT{rect.left + static_cast<int>((rect.right - rect.left - 1) * fx),
               rect.top + static_cast<int>((rect.bottom - rect.top - 1) * fy)};
}

// Offsets inside a control in its own pixels.
inline POINT AtPixel(int id, int x, int y) {
  RECT rect;
  GetWindowRect(GetDlgItem(GetActiveWindow(), id), &rect);
  return POINT{rect.left + x, rect.top + y};
}

}  // namespace user::testing
