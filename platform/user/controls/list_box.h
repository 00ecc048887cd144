// The LISTBOX window class: a single-selection list in the System font,
// sorted (LBS_SORT) or in the order given, with tab stops expanded
// (LBS_USETABSTOPS) and a vertical scroll bar (WS_VSCROLL) shown while the
// entries do not fit. With LBS_NOTIFY the parent hears LBN_SELCHANGE on
// every change of the selection by the mouse or the keyboard (not by
// LB_SETCURSEL) and LBN_DBLCLK on a double-click.
#pragma once

#include "platform/user/user.h"

namespace user {

LRESULT ListBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A list box of a combo box: it never takes the focus nor activates its
// window, and tells the combo box its notifications and when a click in it
// is over (kListBoxClickDone) and when a drag of its scroll bar is
// (kListBoxScrollDone).
void MarkListBoxInCombo(HWND listBox, HWND combo);
inline constexpr WORD kListBoxClickDone = 0x0100;
inline constexpr WORD kListBoxScrollDone = 0x0101;

}  // namespace user
