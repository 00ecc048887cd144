// The tests' dialog with a control of every kind: a group box round a
// horizontal scroll bar, a label, a list box with a scroll bar, a check box,
// a drop-down combo box, a vertical scroll bar, OK and Cancel. Registered
// as "CONTROLTEST".
#pragma once

#include "platform/user/resources.h"
#include "platform/user/user.h"

namespace user::testing {

inline constexpr int kHorizontalBar = 10;
inline constexpr int kLabel = 11;
inline constexpr int kCheck = 12;
inline constexpr int kList = 13;
inline constexpr int kCombo = 14;
inline constexpr int kVerticalBar = 15;

inline void RegisterTestDialog() {
  DialogTemplate dialog;
  dialog.caption = "Controls";
  dialog.x = 20;
  dialog.y = 20;
  dialog.width = 220;
  dialog.height = 150;
  dialog.controls = {
      {ControlKind::Button, -1, "&Speed", 4, 4, 150, 30, BS_GROUPBOX},
      {ControlKind::ScrollBar, kHorizontalBar, "", 12, 16, 125, 8,
       SBS_HORZ | WS_GROUP | WS_TABSTOP},
      {ControlKind::Static, kLabel, "&Zones", 4, 40, 60, 9, SS_LEFT | WS_GROUP},
      {ControlKind::ListBox, kList, "", 4, 50, 100, 40,
       LBS_NOTIFY | LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, kCheck, "&Check", 110, 50, 60, 12,
       BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
      {ControlKind::ComboBox, kCombo, "", 110, 66, 60, 50,
       CBS_DROPDOWNLIST | WS_GROUP | WS_TABSTOP},
      {ControlKind::ScrollBar, kVerticalBar, "", 200, 4, 8, 80, SBS_VERT},
      {ControlKind::Button, IDOK, "OK", 40, 130, 40, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, IDCANCEL, "Cancel", 100, 130, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  RegisterDialogTemplate("CONTROLTEST", std::move(dialog));
}

}  // namespace user::testing
