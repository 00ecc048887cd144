// The SCROLLBAR window class. A click on an arrow gives SB_LINEUP or
// SB_LINEDOWN and one in the shaft SB_PAGEUP or SB_PAGEDOWN, repeated while
// the button is held; dragging the thumb gives SB_THUMBTRACK as it moves
// and SB_THUMBPOSITION at the end; every action ends with SB_ENDSCROLL. The
// keyboard scrolls a focused bar. The parent gets WM_HSCROLL or WM_VSCROLL
// (wParam the code, lParam the position and the bar's window) and moves
// the thumb itself with SetScrollPos: the bar only moves it while tracking.
#pragma once

#include "platform/user/user.h"

namespace user {

LRESULT ScrollBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A window that shows its SB_VERT or SB_HORZ bar as a child scroll bar
// (the list box does) names it here, so the scroll functions reach it.
void AttachWindowScrollBar(HWND window, int bar, HWND scrollBar);

}  // namespace user
