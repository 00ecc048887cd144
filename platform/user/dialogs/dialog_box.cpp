// DialogBox, CreateDialog and EndDialog, and the modal loop behind them.
#include <cstdint>

#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_state.h"
#include "platform/user/resources.h"
#include "platform/user/windows/close_request.h"
#include "platform/user/windows/modal_loop.h"

namespace user {

namespace {

HWND TopLevelOf(HWND window) {
  while (window && (StyleOf(window) & WS_CHILD) != 0) window = GetParent(window);
  return window;
}

// Ends a dialog as its Cancel button would, or with IDCANCEL when its
// procedure does not end it so (a message box without a Cancel or Escape
// answer).
void CancelForClose(HWND dialog) {
  PressDialogButton(dialog, IDCANCEL);
  if (const DialogState* state = DialogStates().Find(dialog); state != nullptr && !state->ended) {
    EndDialog(dialog, IDCANCEL);
  }
}

}  // namespace

int RunModalDialog(HWND dialog, HWND owner) {
  const ModalLoopScope loop(dialog);
  owner = TopLevelOf(owner);
  const bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  DialogState* state = DialogStates().Find(dialog);
  if (state != nullptr && !state->ended) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    state = DialogStates().Find(dialog);
    if (state != nullptr && IsWindow(state->lastFocus)) SetFocus(state->lastFocus);
  }
  int result = -1;
  while ((state = DialogStates().Find(dialog)) != nullptr && !state->ended) {
    if (CloseIsPending()) {
      CancelForClose(dialog);
      continue;
    }
    MSG message;
    if (!NextModalMessage(message)) {
      break;
    }
    if (!IsDialogMessage(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }
  if (state != nullptr && state->ended) result = state->result;
  // The owner comes back before the dialog goes, so activation returns to it.
  if (disableOwner && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return result;
}

}  // namespace user

int DialogBoxParam(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param) {
  const user::DialogTemplate* dialog = user::FindDialogTemplate(templateName);
  if (dialog == nullptr) return -1;
  user::DialogLayout layout = user::LayoutOfTemplate(*dialog);
  // A modal dialog is shown by its loop, whatever its style says.
  layout.style &= ~WS_VISIBLE;
  const HWND window = user::CreateDialogFromLayout(layout, owner, procedure, param);
  if (!window) return -1;
  return user::RunModalDialog(window, owner);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure) {
  return DialogBoxParam(instance, templateName, owner, procedure, 0);
}

HWND CreateDialog(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC procedure) {
  const user::DialogTemplate* dialog = user::FindDialogTemplate(templateName);
  if (dialog == nullptr) return HWND();
  return user::CreateDialogFromLayout(user::LayoutOfTemplate(*dialog), owner, procedure, 0);
}

void EndDialog(HWND dialog, int result) {
  user::DialogState* state = user::DialogStates().Find(dialog);
  if (state == nullptr) return;
  state->ended = true;
  state->result = result;
}
