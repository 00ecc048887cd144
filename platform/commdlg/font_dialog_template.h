// The Font dialog's template and the ids of its controls: three lists side
// by side (face, style, size) with OK and Cancel beside them, and under
// them the effects, the colour and the sample.
#pragma once

#include "platform/kernel/windows_types.h"

namespace commdlg {

inline constexpr char kFontDialogName[] = "COMMDLG_FONT";

inline constexpr int kFaceLabelId = 210;
inline constexpr int kFaceListId = 211;
inline constexpr int kStyleLabelId = 212;
inline constexpr int kStyleListId = 213;
inline constexpr int kSizeLabelId = 214;
inline constexpr int kSizeListId = 215;
inline constexpr int kEffectsGroupId = 220;
inline constexpr int kStrikeOutId = 221;
inline constexpr int kUnderlineId = 222;
inline constexpr int kColorLabelId = 223;
inline constexpr int kColorListId = 224;
inline constexpr int kSampleGroupId = 230;
inline constexpr int kSampleId = 231;
inline constexpr int kDescriptionId = 232;

// Where the sample stands, in dialog units: a window of the chooser's own,
// made when the dialog opens, since a template holds the standard classes only.
inline constexpr RECT kSampleRect{106, 84, 246, 120};

// Registers the template under kFontDialogName (again: replaced).
void RegisterFontDialogTemplate();

}  // namespace commdlg
