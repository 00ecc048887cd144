// The dialog manager's own surface inside the window system: the dialog
// window class, dialogs built from a pixel layout (what a template becomes
// through the dialog base units, and what a message box lays out itself),
// the modal loop, and the hook by which controls report that they took the
// focus, so the default push button's heavy border can follow it.
#pragma once

#include <string>
#include <vector>

#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"

namespace user {

inline constexpr char kDialogClassName[] = "#32770";

// The dialog's private messages for its default push button.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct DialogControlLayout {
  ControlKind kind = ControlKind::Static;
  int id = -1;
  std::string text;
  RECT rect;  // client pixels of the dialog
  DWORD style = 0;
};

struct DialogLayout {
  std::string caption;
  DWORD style = 0;
  POINT position;        // of the window, in the owner's client pixels (screen without owner)
  bool centred = false;  // centred on the owner's monitor (or the pointer's) instead
  SIZE client;
  LOGFONT font;  // used when `hasFont`
  bool hasFont = false;
  DialogBaseUnits base;
  std::vector<DialogControlLayout> controls;
};

// The pixel layout of a template, through the base units of its font.
DialogLayout LayoutOfTemplate(const DialogTemplate& dialog);

// Creates the dialog hidden, then its controls, then sends WM_INITDIALOG;
// shows it when its style says WS_VISIBLE. Null on failure.
HWND CreateDialogFromLayout(const DialogLayout& layout, HWND owner, DLGPROC procedure,
                            LPARAM param);

// Runs the modal loop of a dialog made by CreateDialogFromLayout: the owner
// disabled, every message of the queue dispatched (timers keep running),
// until EndDialog; then the owner enabled again and the dialog destroyed.
// The value given to EndDialog, or -1 when the loop ended otherwise.
int RunModalDialog(HWND dialog, HWND owner);

// A control of `dialog` took the focus (nothing happens for a parent that
// is no dialog).
void DialogControlFocused(HWND dialog, HWND control);

// The text of a control that answers DLGC_HASSETSEL (an edit) selected all,
// as the dialog manager does where it gives such a control the focus.
void SelectWholeText(HWND control);
// The focus to a control by Tab, a mnemonic or WM_NEXTDLGCTL, its text
// selected all.
void FocusDialogControl(HWND control);

// The dialog's WM_COMMAND for button `id` (a press of Enter, Escape or
// Close): refused with a beep when that button is there but disabled.
void PressDialogButton(HWND dialog, int id);

// The System font's base units, measured.
DialogBaseUnits SystemBaseUnits();

// The dialog's controls in tab order: the template's order, then any other
// child windows.
std::vector<HWND> DialogControls(HWND dialog);

}  // namespace user
