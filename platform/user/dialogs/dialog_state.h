// What the dialog manager keeps for each dialog window: its procedure, how
// it ended, its controls in template order, its font and base units, its
// default push button and the control that last had the focus.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/dialogs/dialog_window_state.h"
#include "platform/user/user.h"

namespace user {

struct DialogState {
  DLGPROC procedure = nullptr;
  bool ended = false;
  int result = 0;
  std::vector<HWND> controls;  // template order
  HFONT font;                  // owned: made from the template's font
  DialogBaseUnits base;
  int defaultId = IDOK;
  HWND lastFocus;
};

WindowStateTable<DialogState>& DialogStates();

}  // namespace user
