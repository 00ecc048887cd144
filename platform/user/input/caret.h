// What the painting of windows tells the caret: between BeginPaint and
// EndPaint of the caret's window the caret is off the screen, so the paint
// draws over clean pixels and the caret comes back on top of it.
#pragma once

#include "platform/user/user.h"

namespace user {

void CaretPaintBegins(HWND window);
void CaretPaintEnds(HWND window);

// A window that goes takes its caret with it, without drawing.
void ForgetCaretOf(HWND window);

// The blink timer's procedure.
void BlinkCaret(HWND window, UINT message, UINT id, DWORD time);

}  // namespace user
