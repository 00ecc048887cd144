// The setup dialog's template, in dialog units, in template order.
#include "res/setup_dialog_template.h"

#include "platform/user/resources.h"

namespace res {

void RegisterSetupDialogTemplate() {
  using user::ControlKind;
  user::DialogTemplate dialog;
  dialog.caption = "Kestrane Telra Clock Setup";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  dialog.x = 33;
  dialog.y = 22;
  dialog.width = 153;
  dialog.height = 159;
  dialog.controls = {
      {ControlKind::Button, -1, "Ticker &Speed", 4, 6, 146, 41, BS_GROUPBOX},
      {ControlKind::ScrollBar, kSpeedScrollBarId, "", 17, 21, 125, 8,
       SBS_HORZ | WS_GROUP | WS_TABSTOP},
      {ControlKind::Static, -1, "Slow", 17, 32, 23, 9, SS_LEFT},
      {ControlKind::Static, -1, "Fast", 122, 32, 18, 9, SS_LEFT},
      {ControlKind::Static, -1, "", 4, 54, 146, 88, SS_BLACKFRAME},
      {ControlKind::Static, -1, "Double Click to select &Local Time Zone", 11, 58, 136, 11,
       SS_LEFT | WS_GROUP},
      {ControlKind::Static, kLocalZoneNameId, "", 11, 76, 135, 10, SS_CENTER},
      {ControlKind::ListBox, kZoneListId, "Local Time Zone", 9, 91, 138, 49,
       LBS_NOTIFY | LBS_HASSTRINGS | LBS_USETABSTOPS | WS_BORDER | WS_VSCROLL | WS_GROUP |
           WS_TABSTOP},
      {ControlKind::Button, IDOK, "OK", 45, 145, 59, 12, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
  };
  user::RegisterDialogTemplate("MESSAGEDLG", std::move(dialog));
}

}  // namespace res
