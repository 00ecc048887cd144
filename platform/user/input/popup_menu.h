// The popup menu of the window system: the system menu dropped from the
// control-menu box or opened by Alt+Space, drawn in the 3.1 look and run in
// its own modal loop on the application's queue (timers keep running).
#pragma once

#include <optional>

#include "platform/user/windows/window.h"

namespace user {

// Opens the window's system menu and returns the command chosen, if any.
// `byMouse`: the left button is held on the control-menu box, so a release
// on an item chooses it.
std::optional<UINT> TrackSystemMenu(Window& window, bool byMouse);
bool PopupMenuIsOpen();
void RegisterMenuClass();

}  // namespace user
