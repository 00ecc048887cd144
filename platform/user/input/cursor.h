// The mouse cursor's shape: the system cursors by their IDC_ numbers and
// the program's cursors by name. There is no drawn cursor on the emulated
// screen (the host shows its own); the shape is kept so that it can be
// asked for.
#pragma once

#include <string>

#include "platform/user/user.h"

namespace user {

HCURSOR ArrowCursor();
// The cursor DefWindowProc shows over a part of the frame (HT value).
HCURSOR CursorForHit(int hit);
std::string CurrentCursorName();
void ResetCursor();

}  // namespace user
