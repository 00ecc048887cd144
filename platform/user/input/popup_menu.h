// The popup menu of the window system: the system menu dropped from the
// control-menu box or opened by Alt+Space, drawn in the 3.1 look and run in
// its own modal loop on the application's queue (timers keep running).
#pragma once

#include <optional>

#include "platform/user/windows/window.h"

namespace user {

enum class MenuOpenedBy {
  Mouse,     // the left button is held on the control-menu box: a release on an item chooses it
  Keyboard,  // Alt+Space
  MenuMode,  // the keyboard's menu mode, with the control-menu box selected
};

// How the menu ended: the command chosen, if any, and whether Escape
// closed it (from the menu mode, Escape goes back to the selected box).
struct MenuOutcome {
  std::optional<UINT> command;
  bool escaped = false;
};

// Opens the window's system menu, its control-menu box shown selected
// while it is open.
MenuOutcome TrackSystemMenu(Window& window, MenuOpenedBy openedBy);
bool PopupMenuIsOpen();
void RegisterMenuClass();

}  // namespace user
