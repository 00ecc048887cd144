// The mouse cursor's shape: the system cursors by their IDC_ numbers and
// the program's cursors by name. There is no drawn cursor on the emulated
// screen: the host shows the shape by its name, and it is kept so that it
// can be asked for.
#pragma once

#include <string>

#include "platform/user/user.h"

namespace user {

HCURSOR ArrowCursor();
// The cursor DefWindowProc shows over a part of the frame (HT value).
HCURSOR CursorForHit(int hit);
std::string CurrentCursorName();
// Forgets the program cursors and shows the desktop's arrow.
void ResetCursor();

}  // namespace user
