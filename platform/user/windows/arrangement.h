// Arranging the top-level windows over the screen, as the Task List's
// Cascade and Tile buttons do: the windows that are shown, not minimised
// and not owned by another window.
#pragma once

#include <vector>

#include "platform/user/windows/window.h"

namespace user {

// The top-level windows a user switches between: shown (a minimised one
// too), not owned, not the window system's own, with a caption; topmost
// first. The Task List and Alt+Tab offer these.
std::vector<HWND> SwitchableWindows();

// Overlapping from the top-left corner of the work area, each a caption
// further down and right, the bottom window of the z-order first, so the
// top one lies in front.
void CascadeWindows();
// Side by side in columns over the work area, stacked within each column,
// the top window of the z-order in the top-left cell.
void TileWindows();

}  // namespace user
