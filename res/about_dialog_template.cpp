// The about box's template, in dialog units.
#include "res/about_dialog_template.h"

#include "platform/user/resources.h"

namespace res {

void RegisterAboutDialogTemplate() {
  using user::ControlKind;
  user::DialogTemplate dialog;
  dialog.caption = "About Kestrane Telra Clock";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  dialog.x = 76;
  dialog.y = 55;
  dialog.width = 156;
  dialog.height = 116;
  dialog.controls = {
      {ControlKind::Static, -1,
       "Kestrane Telra Clock, Version 5.0, is a clock program that will indicate the current "
       "time anywhere in the world.",
       6, 9, 143, 26, SS_LEFT | WS_GROUP},
      {ControlKind::Static, -1,
       "The information in this program has been obtained from various authoritative sources. "
       "This program is tuned to be most accurate in a maximized mode.",
       5, 61, 144, 33, SS_LEFT | WS_GROUP},
      {ControlKind::Button, IDOK, "OK", 60, 41, 32, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  user::RegisterDialogTemplate("ABOUT", std::move(dialog));
}

}  // namespace res
