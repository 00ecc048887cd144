// The BUTTON window class: push buttons and default push buttons (the
// pressed look while held, BN_CLICKED on release inside), check boxes
// (BS_CHECKBOX, BS_AUTOCHECKBOX, the three-state kinds), radio buttons
// (BS_RADIOBUTTON, BS_AUTORADIOBUTTON: one checked in its group) and group
// boxes.
#pragma once

#include "platform/user/user.h"

namespace user {

LRESULT ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What a completed click does, as from the keyboard: an automatic kind
// changes its check, and the parent gets BN_CLICKED.
void ClickButton(HWND button);

// The kind part of a button style.
inline constexpr DWORD kButtonTypeMask = 0x0F;

// A push button (default or not) by what it answers to WM_GETDLGCODE, as
// other classes' styles use the same bits.
bool IsPushButtonWindow(HWND window);

}  // namespace user
