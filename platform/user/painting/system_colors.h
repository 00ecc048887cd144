// Solid brushes of the system colours, made once and kept for the run, for
// painting frames, menus and class backgrounds named by COLOR_x + 1.
#pragma once

#include "platform/gdi/gdi.h"

namespace user {

HBRUSH SysColorBrush(int index);

}  // namespace user
