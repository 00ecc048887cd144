// The keyboard's menu mode of a window without a menu bar, its way to the
// system menu when Alt+Space is taken by someone else: Alt or F10 pressed
// and released alone selects the window's control-menu box, and the keys
// then open the menu or leave.
#pragma once

#include "platform/user/windows/window.h"

namespace user {

// Runs the mode for a top-level window with a system menu until it ends:
// Enter, Space or Down open the system menu (Escape there comes back to
// the selected box), Left and Right keep the box (the bar's only item),
// Escape, Alt, F10, any other key, a click or the program's deactivation
// leave. An item chosen from the menu is then sent as WM_SYSCOMMAND.
void RunMenuMode(Window& window);

}  // namespace user
