// The COMBOBOX window class, as far as a font chooser needs it: a
// selection field over a list box, the list always shown (CBS_SIMPLE) or
// dropped down by a click or F4 (CBS_DROPDOWNLIST; CBS_DROPDOWN behaves the
// same, as there is no edit control). The arrows change the selection in
// either; the parent hears CBN_SELCHANGE. The CB_ messages go to the list.
#pragma once

#include "platform/user/user.h"

namespace user {

LRESULT ComboBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user
