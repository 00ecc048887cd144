// The menu mode's loop: the control-menu box drawn selected while the loop
// holds the keyboard and the mouse, timers and paints going on behind it.
#include "platform/user/input/menu_mode.h"

#include <optional>

#include "platform/user/input/input.h"
#include "platform/user/input/menu.h"
#include "platform/user/input/popup_menu.h"
#include "platform/user/painting/frame.h"
#include "platform/user/windows/modal_loop.h"

namespace user {
namespace {

struct MenuModeState {
  HWND window;
  std::optional<UINT> chosen;
};

// Opens the system menu from the selected box; false once the mode is over.
bool OpenMenu(MenuModeState& mode) {
  Window* window = LookUp(mode.window);
  if (window == nullptr) return false;
  const MenuOutcome outcome = TrackSystemMenu(*window, MenuOpenedBy::MenuMode);
  mode.chosen = outcome.command;
  return !outcome.command && outcome.escaped;
}

bool KeyPressed(MenuModeState& mode, WPARAM key) {
  switch (key) {
    case VK_RETURN:
    case VK_SPACE:
    case VK_DOWN:
      return OpenMenu(mode);
    case VK_LEFT:
    case VK_RIGHT:
      return true;
    case VK_MENU:
    case VK_F10:
      // Its release is not a new press alone, which would come back here.
      ForgetLonePress();
      return false;
    default:
      // Any other key ends the mode, the character it makes too.
      ForgetCharacterOfMenuKey(static_cast<WORD>(key));
      return false;
  }
}

// One message of the mode's loop; false once the mode is over.
bool Step(MenuModeState& mode, const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return KeyPressed(mode, message.wParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      PressAgainWhereAimed(message.message);
      return false;
    case WM_CANCELMODE:
      return false;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // The mouse is held for the mode alone.
      return true;
    default:
      DispatchWhileTracking(message);
      return true;
  }
}

}  // namespace

void RunMenuMode(Window& window) {
  if (!SystemMenuOf(window) || PopupMenuIsOpen()) return;
  MenuModeState mode{window.handle, std::nullopt};
  SelectSystemMenuBox(window, true);
  TrackModally(mode.window, mode.window, [&mode](MSG& message) { return Step(mode, message); });
  Window* still = LookUp(mode.window);
  if (still == nullptr) return;
  SelectSystemMenuBox(*still, false);
  if (mode.chosen) SendMessage(mode.window, WM_SYSCOMMAND, *mode.chosen, 0);
}

}  // namespace user
