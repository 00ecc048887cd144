// The COMBOBOX window class: a field over a list box, the list always
// shown (CBS_SIMPLE) or dropped down by a click or F4 (CBS_DROPDOWN,
// CBS_DROPDOWNLIST). The field of CBS_SIMPLE and CBS_DROPDOWN is an edit
// control: typing there selects the list's first entry that begins with
// the text, which stays as typed (CBN_EDITUPDATE, CBN_EDITCHANGE), and an
// entry chosen in the list puts its text there, all selected. The field of
// CBS_DROPDOWNLIST shows the selection. The arrows change the selection in
// any; the parent hears CBN_SELCHANGE. The CB_ messages of the entries go
// to the list, those of the edit (CB_GETEDITSEL, CB_SETEDITSEL,
// CB_LIMITTEXT) and the window text to the edit.
#pragma once

#include "platform/user/user.h"

namespace user {

LRESULT ComboBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user
