// The system menu popup: a topmost window of the window system's own menu
// class, drawn in the 3.1 look (check marks, greyed items, underlined
// mnemonics, shortcut texts at the right), run by its own modal loop.
#include "platform/user/input/popup_menu.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/input/input.h"
#include "platform/user/input/menu.h"
#include "platform/user/painting/frame.h"
#include "platform/user/painting/system_colors.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/modal_loop.h"
#include "platform/user/windows/window_class.h"

namespace user {
namespace {

constexpr const char* kMenuClass = "#32768";
// The horizontal measures are shared: Layout adds them into the popup's width and PaintItem places
// texts by them, so both must change together or texts overlap or run out of the box.
constexpr int kCheckColumn = 16;
constexpr int kRightMargin = 16;
constexpr int kShortcutGap = 24;
constexpr int kItemPadding = 2;
constexpr int kSeparatorHeight = 9;

// A `selected` of -1 means no item. Layout fills in `itemHeight` and `width`, and hit testing and
// painting both depend on them.
struct OpenMenu {
  HMENU menu;
  int selected = -1;
  int itemHeight = 18;
  int width = 0;
};

struct CurrentTag;
// Points at the `open` member inside TrackSystemMenu's local tracking state, and is null when no
// menu is up. The window procedure gets only a handle, so painting finds the menu through this.
OpenMenu*& Current() { return kernel::MachineState<OpenMenu*, CurrentTag>(); }

struct ItemText {
  std::string label;    // without the '&'
  int mnemonicAt = -1;  // index in label of the underlined character
  std::string shortcut;
};

// "&Close\tAlt+F4" gives the label "Close", mnemonicAt 0 and the shortcut "Alt+F4". "&&" becomes a
// plain "&" without a mnemonic, a lone "&" at the end is kept, and of several marks the last one
// counts.
ItemText Split(const std::string& text) {
  ItemText parts;
  const std::size_t tab = text.find('\t');
  const std::string label = text.substr(0, tab);
  if (tab != std::string::npos) {
    parts.shortcut = text.substr(tab + 1);
  }
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&' && i + 1 < label.size()) {
      if (label[i + 1] != '&') {
        parts.mnemonicAt = static_cast<int>(parts.label.size());
      }
      // Steps over the mark, so that the line below appends the character after it, be that the
      // mnemonic or the second "&".
      ++i;
    }
    parts.label += label[i];
  }
  return parts;
}

int TextWidth(HDC dc, const std::string& text) {
  return LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
}

int ItemHeight(const OpenMenu& open, const MenuItem& item) {
  return item.Separator() ? kSeparatorHeight : open.itemHeight;
}

// Rows start at 1, inside the one-pixel frame, and are summed one by one because separators are
// lower. With 18-pixel items and a separator at index 1, item 2 runs from 1 + 18 + 9 = 28 to 46.
RECT ItemRect(const OpenMenu& open, const Menu& menu, std::size_t index) {
  int top = 1;
  for (std::size_t i = 0; i < index; ++i) {
    top += ItemHeight(open, menu.items[i]);
  }
  return RECT{1, top, open.width - 1, top + ItemHeight(open, menu.items[index])};
}

// Gives -1 for the frame, a separator, a point outside or a menu that no longer exists. Greyed
// items do count as hits: they can be highlighted, and Choose is what refuses them.
int ItemAt(const OpenMenu& open, POINT client) {
  const Menu* menu = FindMenu(open.menu);
  if (menu == nullptr || client.x < 1 || client.x >= open.width - 1) {
    return -1;
  }
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    if (RectContains(ItemRect(open, *menu, i), client)) {
      return menu->items[i].Separator() ? -1 : static_cast<int>(i);
    }
  }
  return -1;
}

void DrawCheck(HDC dc, int x, int y, int color) {
  // A 7-pixel tick, two pixels thick.
  static constexpr int kRows[][2] = {{6, 0}, {5, 1}, {4, 2}, {0, 2}, {3, 3}, {1, 3}, {2, 4}};
  const HBRUSH brush = SysColorBrush(color);
  for (const auto& row : kRows) {
    // Each pair is the offset of a 2 by 2 dot from (x, y); neighbouring dots overlap and join into
    // the stroke.
    const RECT dot{x + row[0], y + row[1], x + row[0] + 2, y + row[1] + 2};
    FillRect(dc, &dot, brush);
  }
}

void PaintItem(HDC dc, const OpenMenu& open, const Menu& menu, std::size_t index) {
  const MenuItem& item = menu.items[index];
  const RECT box = ItemRect(open, menu, index);
  const bool selected = static_cast<int>(index) == open.selected;
  // The whole row is filled first, because Select invalidates without erasing: this fill is what
  // removes the old highlight and text.
  FillRect(dc, &box, SysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  if (item.Separator()) {
    const int y = (box.top + box.bottom) / 2;
    const RECT line{box.left, y, box.right, y + 1};
    FillRect(dc, &line, SysColorBrush(COLOR_MENUTEXT));
    return;
  }
  // Grey wins over selected, so a greyed item under the highlight bar still reads as unavailable.
  const int color =
      item.Grayed() ? COLOR_GRAYTEXT : (selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  const ItemText text = Split(item.text);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(color));
  const int y = box.top + kItemPadding;
  TextOut(dc, box.left + kCheckColumn, y, text.label.c_str(), static_cast<int>(text.label.size()));
  if (text.mnemonicAt >= 0) {
    // The underline starts after the measured width of the text before the mnemonic, as characters
    // may differ in width.
    const int x = box.left + kCheckColumn +
                  TextWidth(dc, text.label.substr(0, static_cast<std::size_t>(text.mnemonicAt)));
    const int w = TextWidth(dc, text.label.substr(static_cast<std::size_t>(text.mnemonicAt), 1));
    const int lineY = box.bottom - kItemPadding - 2;
    const RECT underline{x, lineY, x + w, lineY + 1};
    FillRect(dc, &underline, SysColorBrush(color));
  }
  if (!text.shortcut.empty()) {
    const int x = box.right - kRightMargin - TextWidth(dc, text.shortcut);
    TextOut(dc, x, y, text.shortcut.c_str(), static_cast<int>(text.shortcut.size()));
  }
  if ((item.flags & MF_CHECKED) != 0) {
    DrawCheck(dc, box.left + 4, (box.top + box.bottom) / 2 - 3, color);
  }
}

// Menus draw through a DC of their own rather than the paint DC, so that
// their texts stay out of the record of texts drawn into client areas.
void PaintMenu(HWND handle) {
  // The pair is called only to clear the update region; without it the window would still count as
  // needing paint. The drawing itself follows through the other DC.
  PAINTSTRUCT paint;
  BeginPaint(handle, &paint);
  EndPaint(handle, &paint);
  const OpenMenu* open = Current();
  const Menu* menu = open != nullptr ? FindMenu(open->menu) : nullptr;
  const Window* window = LookUp(handle);
  if (menu == nullptr || window == nullptr) {
    return;
  }
  // The origin makes drawing coordinates the popup's client pixels, and the region clips to what
  // is visible of it. This DC is not one that EndPaint releases, hence the DeleteDC at the end.
  const HDC dc =
      gdi::CreateWindowDC(HWND(), ClientOrigin(*window), VisibleRegion(*window, Area::Client));
  RECT client;
  GetClientRect(handle, &client);
  FrameRect(dc, &client, SysColorBrush(COLOR_WINDOWFRAME));
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    PaintItem(dc, *open, *menu, i);
  }
  DeleteDC(dc);
}

LRESULT MenuProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintMenu(handle);
    return 0;
  }
  if (message == WM_MOUSEACTIVATE) {
    // A click on the popup must not take the activation away from the menu's owner.
    return MA_NOACTIVATE;
  }
  return DefWindowProc(handle, message, wParam, lParam);
}

// Measures the items and picks the popup's rectangle on the screen.
RECT Layout(OpenMenu& open, const Menu& menu, const Window& owner) {
  const HDC dc = GetDC(HWND());
  // Must be set before the loop, since ItemHeight reads it for each item that is not a separator.
  // A font 16 pixels high gives rows of 20.
  open.itemHeight = HIWORD(GetTextExtent(dc, "M", 1)) + 2 * kItemPadding;
  int labels = 0;
  int shortcuts = 0;
  // One pixel each for the frame's top and bottom lines, matching ItemRect's start at 1.
  int height = 2;
  for (const MenuItem& item : menu.items) {
    height += ItemHeight(open, item);
    if (!item.Separator()) {
      const ItemText text = Split(item.text);
      labels = std::max(labels, TextWidth(dc, text.label));
      shortcuts = std::max(shortcuts, TextWidth(dc, text.shortcut));
    }
  }
  ReleaseDC(HWND(), dc);
  // Labels up to 60 wide and shortcuts up to 40 give 2 + 16 + 60 + 24 + 40 + 16 = 158; without any
  // shortcut the gap goes too, leaving 94.
  open.width =
      2 + kCheckColumn + labels + (shortcuts > 0 ? kShortcutGap + shortcuts : 0) + kRightMargin;
  const RECT outer = ScreenWindowRect(owner);
  POINT at{outer.left, outer.top};
  // An icon has its menu standing on its top edge; any other window drops it just below the
  // control-menu box.
  if (owner.Iconic()) {
    at.y = outer.top - height;
  } else {
    const CaptionLayout caption = LayoutCaption(owner);
    at.x += caption.systemMenuBox.left;
    at.y += caption.systemMenuBox.bottom + 1;
  }
  const host::Surface& screen = gdi::Screen();
  // On a 640-pixel screen a popup 158 wide wanted at 600 moves to 482. The inner max keeps the
  // upper bound from going below zero, which std::clamp does not allow, so a popup larger than the
  // screen starts at 0.
  at.x = std::clamp(at.x, 0, std::max(0, screen.Width() - open.width));
  at.y = std::clamp(at.y, 0, std::max(0, screen.Height() - height));
  return RECT{at.x, at.y, at.x + open.width, at.y + height};
}

// Walks at most one full round, wrapping at both ends and skipping separators but not greyed
// items. The second "+ count" handles C++'s negative remainders: from 0 with step -1 among 5
// items, -1 becomes 4. An empty or all-separator menu gives -1.
int NextSelectable(const Menu& menu, int from, int step) {
  const int count = static_cast<int>(menu.items.size());
  for (int i = 1; i <= count; ++i) {
    const int index = ((from + step * i) % count + count) % count;
    if (!menu.items[static_cast<std::size_t>(index)].Separator()) {
      return index;
    }
  }
  return -1;
}

// Letter and digit key codes equal their uppercase ASCII characters, so the mnemonic is uppercased
// before comparing. The first match wins, even if greyed. The cast matters because toupper is
// undefined for negative char values.
int MnemonicItem(const Menu& menu, WORD key) {
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const ItemText text = Split(menu.items[i].text);
    if (!menu.items[i].Separator() && text.mnemonicAt >= 0 &&
        std::toupper(static_cast<unsigned char>(
            text.label[static_cast<std::size_t>(text.mnemonicAt)])) == key) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The open menu while its loop runs: what the handlers of its input share.
struct MenuTracking {
  // Current() points at this member while the loop runs, so the tracking object must stay in place
  // until that pointer is cleared.
  OpenMenu open;
  MenuOpenedBy openedBy = MenuOpenedBy::Keyboard;
  HWND popup{};
  int height = 0;  // the popup's, in pixels
  // Starts true for a menu opened by mouse, as the press already happened on the control-menu box.
  bool buttonHeld = false;
  bool running = true;
  MenuOutcome outcome{};
};

void Select(MenuTracking& tracking, int index) {
  // Mouse moves within one item end here, which avoids repainting the popup for each of them.
  if (index == tracking.open.selected) return;
  tracking.open.selected = index;
  InvalidateRect(tracking.popup, nullptr, FALSE);
  UpdateWindow(tracking.popup);
}

// A greyed item, or none, chooses nothing and the menu stays.
void Choose(MenuTracking& tracking, int index) {
  const Menu* menu = FindMenu(tracking.open.menu);
  if (menu == nullptr || index < 0 || menu->items[static_cast<std::size_t>(index)].Grayed()) return;
  // The command is only recorded; TrackSystemMenu returns it to its caller once the popup is gone.
  tracking.outcome.command = menu->items[static_cast<std::size_t>(index)].id;
  tracking.running = false;
}

// The cursor in the popup's client pixels.
POINT CursorInPopup(const MenuTracking& tracking) {
  POINT client = CursorPoint();
  ScreenToClient(tracking.popup, &client);
  return client;
}

int ItemUnderCursor(const MenuTracking& tracking) {
  return ItemAt(tracking.open, CursorInPopup(tracking));
}

// With the button up, moving off the items keeps the selection.
void MouseMoved(MenuTracking& tracking) {
  const int under = ItemUnderCursor(tracking);
  if (tracking.buttonHeld || under >= 0) Select(tracking, under);
}

void ButtonPressed(MenuTracking& tracking, UINT message) {
  const POINT client = CursorInPopup(tracking);
  // The test covers the frame too: a press there or on a separator clears the selection but leaves
  // the menu open.
  if (RectContains(RECT{0, 0, tracking.open.width, tracking.height}, client)) {
    tracking.buttonHeld = true;
    Select(tracking, ItemAt(tracking.open, client));
    return;
  }
  // A press elsewhere closes the menu and then goes where it was aimed.
  tracking.running = false;
  PressAgainWhereAimed(message);
}

// After a plain click on the control-menu box the release falls on no item, so Choose does nothing
// and the menu stays open with the button up.
void ButtonReleased(MenuTracking& tracking) {
  tracking.buttonHeld = false;
  Choose(tracking, ItemUnderCursor(tracking));
}

// The arrows, Home and End move the selection, Enter or an item's mnemonic
// chooses, and Escape, Alt or the sideways arrows close the menu. Opened
// from the menu mode, the menu is the only one of its window's bar, so
// moving sideways keeps it open.
void KeyPressed(MenuTracking& tracking, const Menu& menu, WPARAM key) {
  const int selected = tracking.open.selected;
  switch (key) {
    case VK_UP:
      // With nothing selected the search starts from 0, so one step back wraps to the last item;
      // starting from -1 would pass over it.
      Select(tracking, NextSelectable(menu, selected < 0 ? 0 : selected, -1));
      break;
    case VK_DOWN:
      Select(tracking, NextSelectable(menu, selected, 1));
      break;
    case VK_HOME:
      Select(tracking, NextSelectable(menu, -1, 1));
      break;
    case VK_END:
      Select(tracking, NextSelectable(menu, 0, -1));
      break;
    case VK_RETURN:
      Choose(tracking, selected);
      break;
    case VK_ESCAPE:
      tracking.outcome.escaped = true;
      tracking.running = false;
      break;
    case VK_LEFT:
    case VK_RIGHT:
      tracking.running = tracking.openedBy == MenuOpenedBy::MenuMode;
      break;
    case VK_MENU:
      ForgetLonePress();
      tracking.running = false;
      break;
    default:
      if (const int item = MnemonicItem(menu, key); item >= 0) {
        ForgetCharacterOfMenuKey(static_cast<WORD>(key));
        // Selecting comes first so that a greyed item, which Choose refuses, is at least shown
        // highlighted while the menu stays.
        Select(tracking, item);
        Choose(tracking, item);
      }
      break;
  }
}

// The program was left (its focus went elsewhere): nothing is chosen.
void ModeCancelled(MenuTracking& tracking) { tracking.running = false; }

// One message of the menu's loop; false once the menu is done.
bool TrackStep(MenuTracking& tracking, const MSG& message) {
  // Looked up by handle for every message, not kept between steps, since dispatched messages can
  // run code that changes menus. If the menu is gone, the loop ends with nothing chosen.
  const Menu* menu = FindMenu(tracking.open.menu);
  if (menu == nullptr) return false;
  switch (message.message) {
    case WM_MOUSEMOVE:
      MouseMoved(tracking);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      ButtonPressed(tracking, message.message);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      ButtonReleased(tracking);
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      KeyPressed(tracking, *menu, message.wParam);
      break;
    case WM_CANCELMODE:
      ModeCancelled(tracking);
      break;
    default:
      DispatchWhileTracking(message);
      break;
  }
  return tracking.running;
}

}  // namespace

void RegisterMenuClass() { RegisterSystemPopupClass(kMenuClass, MenuProcedure); }

// HandleSwitchKey asks this before starting a switch, so Alt+Tab, Alt+Esc and Ctrl+Esc do nothing
// while a menu is up.
bool PopupMenuIsOpen() { return Current() != nullptr; }

MenuOutcome TrackSystemMenu(Window& owner, MenuOpenedBy openedBy) {
  // Only one menu can be tracked at a time; a nested call returns an empty outcome.
  if (Current() != nullptr) {
    return {};
  }
  // The handle is kept because the messages sent below run the program's code, which may destroy
  // the window; `owner` is not used after them.
  const HWND ownerHandle = owner.handle;
  const HMENU menuHandle = SystemMenuOf(owner);
  if (!menuHandle) {
    return {};
  }
  // Both go out before anything is measured, so that items the program greys, checks or renames in
  // answer are laid out as changed. The high word 1 marks the popup as the system menu.
  SendMessage(ownerHandle, WM_INITMENU, static_cast<WPARAM>(menuHandle.value), 0);
  SendMessage(ownerHandle, WM_INITMENUPOPUP, static_cast<WPARAM>(menuHandle.value), MAKELONG(0, 1));
  const Menu* menu = FindMenu(menuHandle);
  Window* live = LookUp(ownerHandle);
  if (menu == nullptr || menu->items.empty() || live == nullptr) {
    return {};
  }
  const bool byMouse = openedBy == MenuOpenedBy::Mouse;
  // A menu opened by mouse starts with no selection and waits for the pointer; otherwise the first
  // item that is not a separator is selected.
  MenuTracking tracking{.open = {menuHandle, byMouse ? -1 : NextSelectable(*menu, -1, 1)},
                        .openedBy = openedBy,
                        .buttonHeld = byMouse};
  // From the menu mode the box may be selected already, and it must be left that way afterwards.
  const bool boxWasSelected = live->systemMenuBoxSelected;
  SelectSystemMenuBox(*live, true);
  const RECT place = Layout(tracking.open, *menu, *live);
  tracking.height = place.bottom - place.top;
  // Set before the window is created and shown, as the first paint reads it and would otherwise
  // draw nothing.
  Current() = &tracking.open;
  tracking.popup = CreateWindowEx(WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, place.left, place.top,
                                  place.right - place.left, tracking.height, HWND(), HMENU(),
                                  HINSTANCE(), nullptr);
  // Shown without activation, so the owner stays the active window.
  ShowWindow(tracking.popup, SW_SHOWNA);
  UpdateWindow(tracking.popup);
  TrackModally(tracking.popup, ownerHandle,
               [&tracking](MSG& message) { return TrackStep(tracking, message); });
  // Cleared before the window goes, so that painting finds no menu from here on and the pointer
  // does not outlive `tracking`.
  Current() = nullptr;
  DestroyWindow(tracking.popup);
  // The owner may have been destroyed while the loop ran, so it is looked up once more.
  if (Window* still = LookUp(ownerHandle)) {
    SelectSystemMenuBox(*still, boxWasSelected);
  }
  return tracking.outcome;
}

}  // namespace user
