// The Font dialog's sample: "AaBbYyZz" centred in the chosen font, effects
// and colour on the window colour, cut off at the window's edges as a large
// size would overflow it.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace commdlg {

inline constexpr char kFontSampleClassName[] = "CommdlgFontSample";
inline constexpr char kSampleText[] = "AaBbYyZz";

// Registers the class (again: nothing happens).
void RegisterFontSampleClass();

// The sample keeps its own font made from `font`, until the next call or
// its window goes.
void ShowFontSample(HWND sample, const LOGFONT& font, COLORREF color);

}  // namespace commdlg
