// The dialog keyboard: IsDialogMessage with Tab and Shift+Tab over the tab
// stops, arrows within a group, Enter for the default push button, Escape
// for Cancel and Alt+letter for mnemonics; and the tab and group order.
#include <algorithm>
#include <cctype>

#include "platform/user/controls/button.h"
#include "platform/user/controls/static_control_text.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_navigation.h"
#include "platform/user/dialogs/dialog_state.h"

namespace user {

namespace {

// The controls in order, the entries navigation reads, and where `control` stands.
struct Order {
  std::vector<HWND> controls;
  std::vector<NavigationEntry> entries;
  int current = -1;
};

Order OrderOf(HWND dialog, HWND control) {
  Order order;
  order.controls = DialogControls(dialog);
  for (std::size_t i = 0; i < order.controls.size(); ++i) {
    const HWND child = order.controls[i];
    order.entries.push_back(
        NavigationEntry{StyleOf(child), IsWindowVisible(child) && IsWindowEnabled(child)});
    if (child == control) order.current = static_cast<int>(i);
  }
  return order;
}

HWND At(const Order& order, int index) {
  return index < 0 ? HWND() : order.controls[static_cast<std::size_t>(index)];
}

// The control holding the focus, if it is one of the dialog's.
HWND FocusIn(HWND dialog) {
  HWND focus = GetFocus();
  while (focus && GetParent(focus) != dialog) {
    focus = GetParent(focus);
    if (focus == dialog) return HWND();
  }
  return focus;
}

// Enter: the push button with the focus, or the default push button.
void PressDefault(HWND dialog, HWND focus) {
  int id = IDOK;
  if (IsPushButtonWindow(focus)) {
    id = GetDlgCtrlID(focus);
  } else if (const DialogState* state = DialogStates().Find(dialog)) {
    id = state->defaultId;
  }
  PressDialogButton(dialog, id);
}

bool IsStaticLike(HWND control) {
  return (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) != 0;
}

// Alt+letter, or a plain letter where the control does not take characters:
// a static's mnemonic moves to the next control that can have the focus,
// a button's presses it.
bool Mnemonic(HWND dialog, char character) {
  const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  const Order order = OrderOf(dialog, FocusIn(dialog));
  const int count = static_cast<int>(order.controls.size());
  for (int step = 1; step <= count; ++step) {
    const int index = (std::max(order.current, 0) + step) % count;
    const HWND control = At(order, index);
    if (!order.entries[static_cast<std::size_t>(index)].usable) continue;
    if (IsStaticLike(control) && (StyleOf(control) & SS_NOPREFIX) != 0) continue;
    if (MnemonicOf(TextOf(control)) != wanted) continue;
    if (IsStaticLike(control)) {
      for (int next = index + 1; next < count; ++next) {
        if (order.entries[static_cast<std::size_t>(next)].usable &&
            !IsStaticLike(At(order, next))) {
          FocusDialogControl(At(order, next));
          return true;
        }
      }
      return true;
    }
    if (IsPushButtonWindow(control)) {
      PressDialogButton(dialog, GetDlgCtrlID(control));
    } else {
      SetFocus(control);
      ClickButton(control);
    }
    return true;
  }
  return false;
}

bool ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }

}  // namespace

}  // namespace user

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const user::Order order = user::OrderOf(dialog, control);
  return user::At(order, user::NextTabStop(order.entries, order.current, previous != FALSE));
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const user::Order order = user::OrderOf(dialog, control);
  return user::At(order, user::NextInGroup(order.entries, order.current, previous != FALSE));
}

BOOL IsDialogMessage(HWND dialog, MSG* message) {
  if (message == nullptr || !IsWindow(dialog)) return FALSE;
  if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
  const LRESULT code =
      message->hwnd != dialog ? SendMessage(message->hwnd, WM_GETDLGCODE, 0, 0) : 0;
  const HWND focus = user::FocusIn(dialog);
  bool handled = false;
  if (message->message == WM_KEYDOWN && (code & DLGC_WANTALLKEYS) == 0) {
    switch (message->wParam) {
      case VK_TAB:
        if ((code & DLGC_WANTTAB) == 0) {
          if (const HWND next = GetNextDlgTabItem(dialog, focus, user::ShiftHeld())) {
            user::FocusDialogControl(next);
          }
          handled = true;
        }
        break;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if ((code & DLGC_WANTARROWS) == 0 && focus) {
          const bool previous = message->wParam == VK_LEFT || message->wParam == VK_UP;
          const HWND next = GetNextDlgGroupItem(dialog, focus, previous);
          if (next && next != focus) {
            SetFocus(next);
            // A radio button reached by the arrows is chosen too.
            if ((SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0) {
              user::ClickButton(next);
            }
          }
          handled = true;
        }
        break;
      case VK_RETURN:
        user::PressDefault(dialog, focus);
        handled = true;
        break;
      case VK_ESCAPE:
        user::PressDialogButton(dialog, IDCANCEL);
        handled = true;
        break;
      default:
        break;
    }
  } else if (message->message == WM_SYSCHAR) {
    handled = message->wParam != ' ' && user::Mnemonic(dialog, static_cast<char>(message->wParam));
  } else if (message->message == WM_CHAR && (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) == 0) {
    handled = message->wParam > ' ' && user::Mnemonic(dialog, static_cast<char>(message->wParam));
  }
  if (!handled) {
    TranslateMessage(message);
    DispatchMessage(message);
  }
  return TRUE;
}
