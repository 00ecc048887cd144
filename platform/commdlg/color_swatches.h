// The swatches of the Font dialog's colour list: each colour's name comes
// after a small patch of the colour, in the closed field and in the dropped
// list. The combo box draws names only, so the chooser subclasses the box
// and its list and paints its entries over the text part of what they drew.
#pragma once

#include "platform/user/user.h"

namespace commdlg {

// `combo`: a drop-down combo box of `dialog` whose entries carry an index
// into kStandardColors as their item data.
void AddColorSwatches(HWND dialog, HWND combo);

// How high a list box's rows are: its font's cell, as the list draws them.
int RowHeightOf(HWND list);

}  // namespace commdlg
