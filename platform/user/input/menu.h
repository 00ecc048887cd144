// Menus as data: items with their flags, behind HMENU handles. A window's
// system menu is its own copy of the standard items, greyed to fit the
// window's state whenever it is looked at.
#pragma once

#include <string>
#include <vector>

#include "platform/user/windows/window.h"

namespace user {

struct MenuItem {
  UINT flags = MF_STRING;  // MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED
  UINT id = 0;
  std::string text;  // a tab separates the shortcut text shown at the right
  bool Separator() const { return (flags & MF_SEPARATOR) != 0; }
  bool Grayed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
};

struct Menu {
  std::vector<MenuItem> items;
};

Menu* FindMenu(HMENU menu);
void DestroyMenu(HMENU menu);
// The system menu of a window, made on first use; null without WS_SYSMENU.
HMENU SystemMenuOf(Window& window);
// Greys the standard items to fit the window's state.
void UpdateSystemMenu(Window& window);

}  // namespace user
