// Registration of the dialog and control classes.
#include "platform/user/controls/dialog_classes.h"

#include "platform/user/controls/button.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/controls/scroll_bar.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/painting/system_colors.h"

namespace user {

namespace {

void Register(LPCSTR name, WNDPROC procedure, UINT style, HBRUSH background,
              LPCSTR cursor = IDC_ARROW) {
  WNDCLASS windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hCursor = LoadCursor(HINSTANCE(), cursor);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClass(&windowClass);
}

}  // namespace

void RegisterControlClasses() {
  // The controls paint with the system colours' brushes, which live for the
  // run: made now, the first dialog does not look like a leak of them.
  for (int index = COLOR_SCROLLBAR; index <= COLOR_BTNHIGHLIGHT; ++index) SysColorBrush(index);
  // Controls paint all of themselves; the dialog's background is the window colour.
  Register(kDialogClassName, DialogWindowProc, CS_SAVEBITS, HBRUSH(COLOR_WINDOW + 1));
  Register("STATIC", StaticWindowProc, 0, HBRUSH());
  Register("BUTTON", ButtonWindowProc, 0, HBRUSH());
  Register("SCROLLBAR", ScrollBarWindowProc, CS_DBLCLKS, HBRUSH());
  Register("LISTBOX", ListBoxWindowProc, CS_DBLCLKS, HBRUSH());
  Register("EDIT", EditWindowProc, 0, HBRUSH(), IDC_IBEAM);
  Register("COMBOBOX", ComboBoxWindowProc, CS_DBLCLKS, HBRUSH());
}

}  // namespace user
