// The STATIC window class: text (left, centred or right, word-wrapped, the
// & mnemonic underlined), filled rectangles and frames in the window-frame,
// desktop or window colour. Statics never take the focus.
#pragma once

#include "platform/user/user.h"

namespace user {

LRESULT StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user
