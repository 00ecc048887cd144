// The Font dialog's layout, in dialog units of its 8-point font.
#include "platform/commdlg/font_dialog_template.h"

#include "platform/user/resources.h"

namespace commdlg {

// Fills one DialogTemplate with the caption, place, font and controls of the Font dialog, then
// registers it under kFontDialogName. The order of the controls matters: Tab follows it, and a
// label's mnemonic moves the focus to the list that comes right after the label.
void RegisterFontDialogTemplate() {
  using user::ControlKind;
  // With CBS_SIMPLE the list stays open under its edit, so the height of 58 covers both.
  constexpr DWORD kList = CBS_SIMPLE | WS_VSCROLL | WS_GROUP | WS_TABSTOP;
  constexpr DWORD kLabel = SS_LEFT | WS_GROUP;
  user::DialogTemplate dialog;
  dialog.caption = "Font";
  dialog.x = 13;
  dialog.y = 30;
  dialog.width = 258;
  dialog.height = 148;
  dialog.fontName = "Helv";
  dialog.fontPointSize = 8;
  // The colour list's height includes its dropped part: 124 + 84 = 208 reaches past the dialog's
  // 148. The Sample group spans 100 to 252 across and 74 to 124 down, and has to keep enclosing
  // kSampleRect.
  dialog.controls = {
      {ControlKind::Static, kFaceLabelId, "&Font:", 6, 4, 90, 9, kLabel},
      {ControlKind::ComboBox, kFaceListId, "", 6, 14, 92, 58, kList},
      {ControlKind::Static, kStyleLabelId, "Font St&yle:", 104, 4, 62, 9, kLabel},
      {ControlKind::ComboBox, kStyleListId, "", 104, 14, 62, 58, kList},
      {ControlKind::Static, kSizeLabelId, "&Size:", 172, 4, 32, 9, kLabel},
      {ControlKind::ComboBox, kSizeListId, "", 172, 14, 32, 58, kList},
      {ControlKind::Button, IDOK, "OK", 212, 6, 40, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, IDCANCEL, "Cancel", 212, 24, 40, 14,
       BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, kEffectsGroupId, "Effects", 6, 74, 88, 36, BS_GROUPBOX | WS_GROUP},
      {ControlKind::Button, kStrikeOutId, "Stri&keout", 12, 84, 70, 10,
       BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, kUnderlineId, "&Underline", 12, 96, 70, 10,
       BS_AUTOCHECKBOX | WS_TABSTOP},
      {ControlKind::Static, kColorLabelId, "&Color:", 6, 114, 40, 9, kLabel},
      {ControlKind::ComboBox, kColorListId, "", 6, 124, 88, 84,
       CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, kSampleGroupId, "Sample", 100, 74, 152, 50, BS_GROUPBOX | WS_GROUP},
      {ControlKind::Static, kDescriptionId, "", 100, 128, 152, 18,
       SS_LEFT | SS_NOPREFIX | WS_GROUP},
  };
  user::RegisterDialogTemplate(kFontDialogName, std::move(dialog));
}

}  // namespace commdlg
