// The dialog object: modal and modeless runs, set-up on WM_INITDIALOG and
// the default OK and Cancel.
#include "platform/framework/dialog.h"

#include "platform/framework/application.h"

namespace framework {

Dialog::Dialog(Window* parent, std::string resourceName)
    : Window(parent, std::string()), m_resourceName(std::move(resourceName)) {}

int Dialog::Execute() {
  if (HWnd()) return -1;  // already running
  m_modal = true;
  const HWND owner = Parent() != nullptr ? Parent()->HWnd() : HWND();
  registry::ExpectCreation(*this);
  const int result = DialogBox(Instance(), m_resourceName.c_str(), owner, &Dialog::DialogProc);
  registry::EndCreation(*this);
  return result;
}

HWND Dialog::CreateSystemWindow() {
  m_modal = false;
  const HWND owner = Parent() != nullptr ? Parent()->HWnd() : HWND();
  registry::ExpectCreation(*this);
  const HWND dialog = CreateDialog(Instance(), m_resourceName.c_str(), owner, &Dialog::DialogProc);
  registry::EndCreation(*this);
  if (dialog) {
    if (Application* application = GetApplication()) application->AddModelessDialog(*this);
  }
  return dialog;
}

BOOL Dialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* object = registry::FindOrClaim(dialog);
  if (object == nullptr) return FALSE;
  // Answered unless the message reaches default processing.
  Message received{dialog, message, wParam, lParam, TRUE};
  return static_cast<BOOL>(object->Receive(received));
}

void Dialog::Dispatch(Message& message) {
  if (AnswerFromTable(message)) return;
  switch (message.message) {
    case WM_INITDIALOG:
      RunSetup();
      message.result = TRUE;  // the dialog manager sets the focus
      return;
    case WM_CLOSE:
      CloseWindow();
      message.result = TRUE;
      return;
    case WM_COMMAND:
      // A dialog has no menu: a command without a control (the Enter key,
      // for one) is answered by the child response of that id.
      if (!message.Control() && Answer(*this, ResponseKind::Child, message.wParam, message)) return;
      if (message.wParam == IDOK) {
        Ok(message);
        return;
      }
      if (message.wParam == IDCANCEL) {
        Cancel(message);
        return;
      }
      break;
    default:
      break;
  }
  DefaultProcessing(message);
}

void Dialog::CloseWindow() {
  const HWND cancelButton = GetDlgItem(HWnd(), IDCANCEL);
  Message cancel{HWnd(), WM_COMMAND, static_cast<WPARAM>(IDCANCEL),
                 MAKELPARAM(static_cast<WORD>(cancelButton.value), BN_CLICKED), TRUE};
  Dispatch(cancel);
}

void Dialog::DefaultProcessing(Message& message) { message.result = FALSE; }

void Dialog::Ok(Message&) {
  if (CanClose()) CloseDialog(IDOK);
}

void Dialog::Cancel(Message&) { CloseDialog(IDCANCEL); }

void Dialog::CloseDialog(int result) {
  if (m_modal) {
    EndDialog(HWnd(), result);
    return;
  }
  FreeWhenIdle();
}

}  // namespace framework
