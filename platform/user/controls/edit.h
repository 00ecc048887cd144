// The EDIT window class, single-line: the text with a caret and a selection
// made with the mouse or Shift and the arrows, Home and End, Backspace and
// Delete, scrolled sideways to keep the caret in sight (with or without
// ES_AUTOHSCROLL: a box that refused typing past its width would only
// puzzle). ES_NOHIDESEL keeps the selection shown without the focus. It
// answers the EM_ messages for the selection, the limit and the modified
// flag and WM_SETTEXT/WM_GETTEXT, and tells its parent EN_SETFOCUS,
// EN_KILLFOCUS, EN_UPDATE and EN_CHANGE (EN_MAXTEXT when typing meets the
// limit). There is no clipboard.
#pragma once

#include "platform/user/user.h"

namespace user {

LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The edit field of a combo box: the keys that work the list (the arrows
// up and down, PageUp, PageDown, F4, Enter and Escape) go to the combo
// box, and it answers WM_GETDLGCODE with the combo box's wishes added.
void MarkEditInCombo(HWND edit, HWND combo);

}  // namespace user
