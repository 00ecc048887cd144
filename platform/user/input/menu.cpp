// The menu table and the menu calls: AppendMenu, InsertMenu, DeleteMenu,
// CheckMenuItem, EnableMenuItem and the queries, and GetSystemMenu.
#include "platform/user/input/menu.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/machine_context.h"
#include "platform/user/windows/handle_table.h"

namespace user {
namespace {

// One table per machine, in which the calls below look up their handles through FindMenu. A handle
// it does not hold gives null, and each caller turns that into its own failure value.
HandleTable<Menu, HMENU>& Menus() { return kernel::MachineState<HandleTable<Menu, HMENU>>(); }

HMENU NewMenu(std::vector<MenuItem> items) {
  auto menu = std::make_unique<Menu>();
  menu->items = std::move(items);
  return Menus().Add(std::move(menu));
}

// One of these three styles is enough to give the window the full list of items.
bool IsDialogLike(const Window& window) {
  return (window.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0;
}

// The style is read only when the menu is made. A later style change alters which items
// UpdateSystemMenu greys, not which items exist, until the menu is dropped and made again.
std::vector<MenuItem> StandardItems(const Window& window) {
  const MenuItem separator{MF_SEPARATOR, 0, {}};
  const MenuItem close{MF_STRING, SC_CLOSE, "&Close\tAlt+F4"};
  const MenuItem switchTo{MF_STRING, SC_TASKLIST, "S&witch To...\tCtrl+Esc"};
  if (IsDialogLike(window)) {
    return {MenuItem{MF_STRING, SC_MOVE, "&Move"}, close, separator, switchTo};
  }
  return {MenuItem{MF_STRING, SC_RESTORE, "&Restore"},
          MenuItem{MF_STRING, SC_MOVE, "&Move"},
          MenuItem{MF_STRING, SC_SIZE, "&Size"},
          MenuItem{MF_STRING, SC_MINIMIZE, "Mi&nimize"},
          MenuItem{MF_STRING, SC_MAXIMIZE, "Ma&ximize"},
          separator,
          close,
          separator,
          switchTo};
}

// The item an MF_BYCOMMAND or MF_BYPOSITION reference names, or null.
MenuItem* ItemOf(Menu& menu, UINT item, UINT flags) {
  // MF_BYCOMMAND is zero, so a missing MF_BYPOSITION means a search by id. Positions count
  // separators too.
  if ((flags & MF_BYPOSITION) != 0) {
    return item < menu.items.size() ? &menu.items[item] : nullptr;
  }
  // Separators are stored with id 0 and must be skipped, or a search for id 0 could stop at one.
  // Among duplicate ids the first wins.
  const auto it = std::find_if(menu.items.begin(), menu.items.end(), [item](const MenuItem& m) {
    return !m.Separator() && m.id == item;
  });
  // The pointer leads into the vector and holds only until an item is inserted or erased.
  return it == menu.items.end() ? nullptr : &*it;
}

// The item a reference names in the menu of a handle, or null when either
// is not there.
MenuItem* FindItem(HMENU handle, UINT item, UINT flags) {
  Menu* menu = FindMenu(handle);
  return menu != nullptr ? ItemOf(*menu, item, flags) : nullptr;
}

void SetGrayed(Menu& menu, UINT id, bool grayed) {
  // An absent item is passed over: the short menu has no SC_SIZE, and a program may have deleted
  // others.
  if (MenuItem* item = ItemOf(menu, id, MF_BYCOMMAND)) {
    // Either flag makes an item count as grayed, so both are cleared to enable it.
    item->flags = grayed ? (item->flags | MF_GRAYED) : (item->flags & ~(MF_GRAYED | MF_DISABLED));
  }
}

}  // namespace

Menu* FindMenu(HMENU menu) { return Menus().Find(menu); }

void DestroyMenu(HMENU menu) { Menus().Remove(menu); }

HMENU SystemMenuOf(Window& window) {
  if ((window.style & WS_SYSMENU) == 0) {
    return HMENU();
  }
  // True for a window that has no menu yet and for one whose menu was destroyed.
  if (FindMenu(window.systemMenu) == nullptr) {
    window.systemMenu = NewMenu(StandardItems(window));
  }
  UpdateSystemMenu(window);
  return window.systemMenu;
}

void UpdateSystemMenu(Window& window) {
  Menu* menu = FindMenu(window.systemMenu);
  if (menu == nullptr) {
    return;
  }
  const bool iconic = window.Iconic();
  const bool zoomed = window.Zoomed();
  // A maximized window with all the frame styles gets Restore and Minimize enabled, and Move, Size
  // and Maximize grayed. Close and Switch To are not touched, so they keep what the program set.
  SetGrayed(*menu, SC_RESTORE, !iconic && !zoomed);
  SetGrayed(*menu, SC_MOVE, zoomed);
  SetGrayed(*menu, SC_SIZE, iconic || zoomed || (window.style & WS_THICKFRAME) == 0);
  SetGrayed(*menu, SC_MINIMIZE, iconic || (window.style & WS_MINIMIZEBOX) == 0);
  SetGrayed(*menu, SC_MAXIMIZE, zoomed || (window.style & WS_MAXIMIZEBOX) == 0);
}

}  // namespace user

HMENU GetSystemMenu(HWND handle, BOOL revert) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return HMENU();
  }
  // Reverting drops the window's copy with all the program's edits. Null is returned, and the next
  // call without revert builds the standard items afresh.
  if (revert != FALSE) {
    user::DestroyMenu(window->systemMenu);
    window->systemMenu = HMENU();
    return HMENU();
  }
  return user::SystemMenuOf(*window);
}

BOOL InsertMenu(HMENU handle, UINT position, UINT flags, UINT idNewItem, LPCSTR text) {
  user::Menu* menu = user::FindMenu(handle);
  if (menu == nullptr || (flags & MF_POPUP) != 0) {
    return FALSE;
  }
  user::MenuItem item;
  // Only these flags are stored. MF_BYPOSITION merely says how to read the position and is left
  // out.
  item.flags = flags & (MF_SEPARATOR | MF_CHECKED | MF_GRAYED | MF_DISABLED);
  item.id = (flags & MF_SEPARATOR) != 0 ? 0 : idNewItem;
  if ((flags & MF_SEPARATOR) == 0 && text != nullptr) {
    item.text = text;
  }
  // The end is the fallback: an index past the last item, 0xFFFF or an id not found all append.
  // With three items, index 1 inserts before the second and index 3 appends.
  auto at = menu->items.end();
  if ((flags & MF_BYPOSITION) != 0) {
    if (position < menu->items.size()) {
      at = menu->items.begin() + position;
    }
  } else if (position != 0xFFFF) {
    at = std::find_if(menu->items.begin(), menu->items.end(), [position](const user::MenuItem& m) {
      return !m.Separator() && m.id == position;
    });
  }
  menu->items.insert(at, item);
  return TRUE;
}

BOOL AppendMenu(HMENU handle, UINT flags, UINT idNewItem, LPCSTR text) {
  // Taken as an index, 0xFFFF lies past the end of any menu with fewer items, so InsertMenu
  // appends.
  return InsertMenu(handle, 0xFFFF, (flags & ~MF_BYPOSITION) | MF_BYPOSITION, idNewItem, text);
}

BOOL DeleteMenu(HMENU handle, UINT position, UINT flags) {
  user::Menu* menu = user::FindMenu(handle);
  if (menu == nullptr) {
    return FALSE;
  }
  user::MenuItem* item = user::ItemOf(*menu, position, flags);
  if (item == nullptr) {
    return FALSE;
  }
  // The item's distance from the start of the data is its index, which gives the iterator erase
  // needs. Later items move down one position.
  menu->items.erase(menu->items.begin() + (item - menu->items.data()));
  return TRUE;
}

int CheckMenuItem(HMENU handle, UINT itemRef, UINT check) {
  user::MenuItem* item = user::FindItem(handle, itemRef, check);
  if (item == nullptr) {
    return -1;
  }
  // The old state is read before the change. MF_UNCHECKED is zero, so -1 is left to mean a missing
  // item.
  const int previous = (item->flags & MF_CHECKED) != 0 ? MF_CHECKED : MF_UNCHECKED;
  item->flags =
      (check & MF_CHECKED) != 0 ? (item->flags | MF_CHECKED) : (item->flags & ~MF_CHECKED);
  return previous;
}

BOOL EnableMenuItem(HMENU handle, UINT itemRef, UINT enable) {
  user::MenuItem* item = user::FindItem(handle, itemRef, enable);
  if (item == nullptr) {
    return -1;
  }
  const BOOL previous = static_cast<BOOL>(item->flags & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together, so passing neither enables the item. Its check mark and
  // separator flag stay.
  item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

UINT GetMenuState(HMENU handle, UINT itemRef, UINT flags) {
  user::MenuItem* item = user::FindItem(handle, itemRef, flags);
  if (item == nullptr) {
    return 0xFFFF;
  }
  return item->flags;
}

int GetMenuItemCount(HMENU handle) {
  const user::Menu* menu = user::FindMenu(handle);
  return menu != nullptr ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU handle, int position) {
  const user::Menu* menu = user::FindMenu(handle);
  // Out of range gives 0xFFFF, while a separator gives its stored id, 0.
  if (menu == nullptr || position < 0 || static_cast<std::size_t>(position) >= menu->items.size()) {
    return 0xFFFF;
  }
  return menu->items[static_cast<std::size_t>(position)].id;
}

int GetMenuString(HMENU handle, UINT itemRef, LPSTR buffer, int size, UINT flags) {
  user::MenuItem* item = user::FindItem(handle, itemRef, flags);
  if (item == nullptr) {
    return 0;
  }
  // Without a usable buffer the full length is returned, not counting the terminator, so a caller
  // can size one.
  if (buffer == nullptr || size <= 0) {
    return static_cast<int>(item->text.size());
  }
  // One byte is kept for the terminator: "&Move" with size 5 copies "&Mov" and returns 4, and size
  // 1 gives an empty string.
  const std::size_t count = std::min(item->text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, item->text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}
