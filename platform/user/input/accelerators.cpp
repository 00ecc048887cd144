// TranslateAccelerator: a key that matches an entry of the table becomes
// WM_COMMAND (HIWORD(lParam) = 1, the Win16 mark of an accelerator), or
// WM_SYSCOMMAND when the command is an item of the window's system menu.
#include "platform/user/input/input.h"
#include "platform/user/input/menu.h"
#include "platform/user/resources.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

bool ModifiersMatch(BYTE flags) {
  return ((flags & FSHIFT) != 0) == KeyIsDown(VK_SHIFT) &&
         ((flags & FCONTROL) != 0) == KeyIsDown(VK_CONTROL) &&
         ((flags & FALT) != 0) == KeyIsDown(VK_MENU);
}

bool Matches(const ACCEL& entry, const MSG& message) {
  if ((entry.fVirt & FVIRTKEY) != 0) {
    return (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
           entry.key == message.wParam && ModifiersMatch(entry.fVirt);
  }
  // A character entry matches the character a key made; Alt makes it a WM_SYSCHAR.
  const bool alt = (entry.fVirt & FALT) != 0;
  return message.message == (alt ? WM_SYSCHAR : WM_CHAR) && entry.key == message.wParam;
}

}  // namespace
}  // namespace user

int TranslateAccelerator(HWND handle, HACCEL table, const MSG* message) {
  using namespace user;
  // Only keys and the characters they make can match: every other message
  // (a timer, a paint, the mouse) goes on at once.
  if (message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN &&
                             message->message != WM_CHAR && message->message != WM_SYSCHAR)) {
    return 0;
  }
  const auto* entries = AcceleratorsOfHandle(table);
  Window* window = LookUp(handle);
  if (entries == nullptr || window == nullptr) {
    return 0;
  }
  for (const ACCEL& entry : *entries) {
    if (!Matches(entry, *message)) {
      continue;
    }
    const LPARAM fromAccelerator = MAKELONG(0, 1);
    const HMENU systemMenu = SystemMenuOf(*window);
    const UINT state = systemMenu ? GetMenuState(systemMenu, entry.cmd, MF_BYCOMMAND) : 0xFFFF;
    if (state == 0xFFFF) {
      SendMessage(handle, WM_COMMAND, entry.cmd, fromAccelerator);
      return 1;
    }
    // As if the menu had been opened for the command.
    SendMessage(handle, WM_INITMENU, static_cast<WPARAM>(systemMenu.value), 0);
    SendMessage(handle, WM_INITMENUPOPUP, static_cast<WPARAM>(systemMenu.value), MAKELONG(0, 1));
    if ((state & (MF_GRAYED | MF_DISABLED)) == 0) {
      SendMessage(handle, WM_SYSCOMMAND, entry.cmd, fromAccelerator);
    }
    return 1;
  }
  return 0;
}
