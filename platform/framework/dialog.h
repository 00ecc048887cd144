// The dialog object: a window object whose system window is built by the
// dialog manager from a named dialog template (names match without regard
// to case). Modal through Application::ExecDialog, or modeless through
// Create. Its set-up runs on WM_INITDIALOG, when the template's controls
// exist; child objects bound to those controls (ListBox by id) are bound
// there by the base set-up. Responses to child ids come from the table;
// what the table leaves of IDOK and IDCANCEL goes to Ok and Cancel, and the
// Close command of the dialog's system menu arrives as IDCANCEL.
#pragma once

#include <string>

#include "platform/framework/window.h"

namespace framework {

class Dialog : public Window {
 public:
  Dialog(Window* parent, std::string resourceName);

  // Runs the dialog modally and returns the value it ended with (-1 when it
  // could not be made). The object stays the caller's; Application's
  // ExecDialog frees it afterwards.
  int Execute();

  // Ends the dialog with `result`: EndDialog for a modal dialog; a modeless
  // one is freed (or, if nobody owns it, its system window destroyed).
  void CloseDialog(int result);

  // The dialog manager's own handling: the message is left unanswered.
  void DefaultProcessing(Message& message) override;
  // WM_CLOSE on a dialog: the same as its Cancel button.
  void CloseWindow() override;

 protected:
  // IDOK: if CanClose agrees, ends the dialog with IDOK.
  virtual void Ok(Message& message);
  // IDCANCEL: ends the dialog with IDCANCEL.
  virtual void Cancel(Message& message);

  void Dispatch(Message& message) override;
  // Modeless creation through CreateDialog.
  HWND CreateSystemWindow() override;

  static BOOL DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  std::string m_resourceName;
  bool m_modal = false;
};

}  // namespace framework
