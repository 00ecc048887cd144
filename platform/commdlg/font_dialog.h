// The Font dialog, run modally over the common queue for one request: its
// lists filled from the catalog, kept in step with each other and with the
// sample as the user changes them.
#pragma once

#include <optional>
#include <vector>

#include "platform/commdlg/font_catalog.h"
#include "platform/commdlg/font_choice.h"
#include "platform/user/user.h"

namespace commdlg {

struct FontDialogOptions {
  HWND owner;           // disabled while the dialog is open
  bool effects = true;  // CF_EFFECTS: the effects, the colour list
  SizeLimits limits;
};

// The choice when the user pressed OK; nothing after Cancel, Escape or
// Close, or when the dialog could not be made.
std::optional<FontChoice> RunFontDialog(const std::vector<CatalogFace>& catalog,
                                        const FontChoice& initial,
                                        const FontDialogOptions& options);

}  // namespace commdlg
