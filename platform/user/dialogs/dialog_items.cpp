// The dialog's items by id, their texts and checks, and dialog units.
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_state.h"

HWND GetDlgItem(HWND dialog, int id) {
  const WORD wanted = static_cast<WORD>(id);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (static_cast<WORD>(GetDlgCtrlID(child)) == wanted) return child;
  }
  return HWND();
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
  if (const HWND item = GetDlgItem(dialog, id)) SetWindowText(item, text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
  const HWND item = GetDlgItem(dialog, id);
  if (!item) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  return GetWindowText(item, buffer, size);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? SendMessage(item, message, wParam, lParam) : 0;
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
  SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

void MapDialogRect(HWND dialog, RECT* rect) {
  if (rect == nullptr) return;
  const user::DialogState* state = user::DialogStates().Find(dialog);
  const user::DialogBaseUnits base = state != nullptr ? state->base : user::SystemBaseUnits();
  *rect = user::DialogRectToPixels(*rect, base);
}

LONG GetDialogBaseUnits() {
  const user::DialogBaseUnits base = user::SystemBaseUnits();
  return MAKELONG(static_cast<WORD>(base.x), static_cast<WORD>(base.y));
}
