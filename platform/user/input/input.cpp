// Host input events turned into messages. Mouse messages go to the capture,
// or else to the window under the cursor as client or non-client messages
// after WM_NCHITTEST; a press on an inactive window activates it first.
// Keys go to the focus, as WM_SYS* keys while Alt is held or when no window
// has the focus.
#include "platform/user/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "platform/gdi/screen.h"
#include "platform/kernel/clock_source.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/input/cursor.h"
#include "platform/user/input/task_switch.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/close_request.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/message_queue.h"
#include "platform/user/windows/metrics.h"
#include "platform/user/windows/native_windows.h"
#include "platform/user/windows/session_end.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

struct LastClick {
  HWND window;
  UINT message = 0;  // the button-down message of the last press
  std::uint32_t time = 0;
  POINT point;
  bool valid = false;
};

struct InputState {
  POINT cursor;
  std::array<bool, 256> down{};
  std::array<bool, 256> toggled{};
  LastClick lastClick;
  // A host that sends its own characters (with the user's keyboard layout)
  // makes TranslateMessage's own guess unneeded; until the first one comes,
  // the character TranslateMessage made is remembered so the host's copy
  // of it is not delivered twice.
  bool hostSendsCharacters = false;
  int madeCharacter = -1;
  // A key a menu took as its item's mnemonic: the host's character for the
  // same press, which may come after the menu has closed, belongs to the
  // menu and is not typed into whatever has the focus next.
  WORD keyTakenByMenu = 0;
  // Alt or F10 while it is held with no other key or button pressed since.
  WORD lonePress = 0;
};

InputState& State() { return kernel::MachineState<InputState>(); }

WORD ButtonKey(host::MouseButton button) {
  switch (button) {
    case host::MouseButton::Right:
      return VK_RBUTTON;
    case host::MouseButton::Middle:
      return VK_MBUTTON;
    case host::MouseButton::Left:
      break;
  }
  return VK_LBUTTON;
}

UINT ButtonMessage(host::MouseButton button, bool down) {
  switch (button) {
    case host::MouseButton::Right:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case host::MouseButton::Middle:
      return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    case host::MouseButton::Left:
      break;
  }
  return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
}

LPARAM PointParam(POINT point) {
  return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PostInputMessage(StampedMessage(window, message, wParam, lParam));
}

// Walks past windows that let the mouse through (HTTRANSPARENT, like a
// group box) to the one beneath, down to that one's own child under the
// point (a list box's scroll bar), and returns the hit-test code.
Window* HitWindow(POINT point, int& hit) {
  Window* window = &WindowAt(point);
  while (!IsDesktop(*window)) {
    hit = static_cast<int>(SendMessage(window->handle, WM_NCHITTEST, 0, PointParam(point)));
    if (LookUp(window->handle) == nullptr) {
      return nullptr;
    }
    if (hit != HTTRANSPARENT) {
      return window;
    }
    Window* below = nullptr;
    if (window->parent != nullptr) {
      bool past = false;
      for (Window* sibling : window->parent->children) {
        if (past && below == nullptr && sibling->Visible() &&
            RectContains(ScreenWindowRect(*sibling), point)) {
          below = sibling;
        }
        past = past || sibling == window;
      }
    }
    window = below != nullptr ? &DeepestChildAt(*below, point) : window->parent;
  }
  return nullptr;
}

bool IsDoubleClick(HWND window, UINT downMessage, POINT point, std::uint32_t now) {
  const LastClick& last = State().lastClick;
  return last.valid && last.window == window && last.message == downMessage &&
         now - last.time <= static_cast<std::uint32_t>(kDoubleClickTime) &&
         std::abs(point.x - last.point.x) <= kDoubleClickWidth / 2 &&
         std::abs(point.y - last.point.y) <= kDoubleClickHeight / 2;
}

// A double-click on the desktop opens the Task List, as on 3.1.
void DesktopPress(UINT message, std::uint32_t now) {
  InputState& state = State();
  const HWND desktop = GetDesktopWindow();
  if (message == WM_LBUTTONDOWN && IsDoubleClick(desktop, message, state.cursor, now)) {
    state.lastClick.valid = false;
    OpenTaskList();
  } else {
    state.lastClick = LastClick{desktop, message, now, state.cursor, true};
  }
}

void HandleMouse(const host::InputEvent& event) {
  InputState& state = State();
  state.cursor = POINT{event.x, event.y};
  const bool press = event.kind == host::InputKind::ButtonDown;
  const bool release = event.kind == host::InputKind::ButtonUp;
  if (press || release) {
    state.down[ButtonKey(event.button)] = press;
  }
  if (press) {
    state.lonePress = 0;
  }
  const UINT message = press || release ? ButtonMessage(event.button, press) : WM_MOUSEMOVE;
  if (Window* capture = LookUp(GetCapture())) {
    POINT client = state.cursor;
    ScreenToClient(capture->handle, &client);
    Post(capture->handle, message, MouseKeyFlags(), PointParam(client));
    return;
  }
  int hit = HTNOWHERE;
  Window* window = HitWindow(state.cursor, hit);
  if (window == nullptr) {
    SetCursor(ArrowCursor());  // the desktop's own
    if (press) DesktopPress(message, kernel::CurrentClock().Milliseconds());
    return;
  }
  Window& top = TopLevelOf(*window);
  if (top.Disabled() || window->Disabled()) {
    if (press) {
      if (Window* popup = EnabledPopupOf(top)) {
        Activate(popup, WA_ACTIVE);
      }
      MessageBeep(0);
    }
    SendMessage(window->handle, WM_SETCURSOR, static_cast<WPARAM>(window->handle.value),
                MAKELPARAM(static_cast<WORD>(HTERROR), static_cast<WORD>(message)));
    return;
  }
  const HWND handle = window->handle;
  SendMessage(handle, WM_SETCURSOR, static_cast<WPARAM>(handle.value),
              MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
  if (LookUp(handle) == nullptr) {
    return;
  }
  UINT posted = message;
  if (press) {
    if (ActiveWindow() != &top && !IsSystemWindow(top)) {
      const LRESULT answer =
          SendMessage(handle, WM_MOUSEACTIVATE, static_cast<WPARAM>(top.handle.value),
                      MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
      if (answer != MA_NOACTIVATE && LookUp(top.handle) != nullptr) {
        Activate(&top, WA_CLICKACTIVE);
      }
      if (answer == MA_ACTIVATEANDEAT || LookUp(handle) == nullptr) {
        return;
      }
    }
    const std::uint32_t now = kernel::CurrentClock().Milliseconds();
    const bool classDoubleClicks =
        hit != HTCLIENT || (window->windowClass && (window->windowClass->style & CS_DBLCLKS) != 0);
    if (classDoubleClicks && IsDoubleClick(handle, message, state.cursor, now)) {
      posted = message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
      state.lastClick.valid = false;
    } else {
      state.lastClick = LastClick{handle, message, now, state.cursor, true};
    }
  }
  if (hit == HTCLIENT) {
    POINT client = state.cursor;
    ScreenToClient(handle, &client);
    Post(handle, posted, MouseKeyFlags(), PointParam(client));
  } else if (LookUp(handle) != nullptr) {
    // The non-client messages sit WM_MOUSEMOVE - WM_NCMOUSEMOVE below their
    // client counterparts.
    Post(handle, posted - (WM_MOUSEMOVE - WM_NCMOUSEMOVE), static_cast<WPARAM>(hit),
         PointParam(state.cursor));
  }
}

// Follows whether Alt or F10 is pressed alone; true when this release ends
// such a press.
bool EndsLonePress(InputState& state, WORD key, bool down, bool repeat) {
  if (!down) {
    const bool alone = key == state.lonePress;
    if (alone) state.lonePress = 0;
    return alone;
  }
  if (repeat && key == state.lonePress) return false;
  const bool candidate = key == VK_MENU || key == VK_F10;
  state.lonePress = candidate && state.lonePress == 0 && !repeat ? key : 0;
  return false;
}

void HandleKey(const host::InputEvent& event) {
  InputState& state = State();
  const bool down = event.kind == host::InputKind::KeyDown;
  const WORD key = static_cast<WORD>(event.virtualKey & 0xFF);
  const bool repeat = down && state.down[key];
  // lParam: repeat count 1, and bit 31 set for a release, bit 29 while Alt is held.
  LPARAM lParam = 1;
  if (down && !repeat) {
    state.toggled[key] = !state.toggled[key];
  } else if (!down) {
    lParam |= static_cast<LPARAM>(0xC0000000u);
  }
  state.down[key] = down;
  if (down) {
    state.keyTakenByMenu = 0;
  }
  if (EndsLonePress(state, key, down, repeat)) {
    lParam |= static_cast<LPARAM>(kPressedAloneBit);
  }
  if (HandleSwitchKey(key, down)) {
    return;
  }
  const bool alt = state.down[VK_MENU];
  if (alt || (key == VK_MENU && !down)) {
    lParam |= 0x20000000;
  }
  HWND target = GetFocus();
  bool system = alt || key == VK_F10 || (key == VK_MENU && !down);
  if (!target) {
    Window* active = ActiveWindow();
    if (active == nullptr) {
      return;
    }
    target = active->handle;
    system = true;
  }
  const UINT message =
      system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  Post(target, message, key, lParam);
}

// A character typed as the host's keyboard layout gives it. With Alt held
// it is a WM_SYSCHAR, which TranslateMessage makes from the key itself.
void HandleCharacter(std::uint8_t character) {
  InputState& state = State();
  const bool made = state.madeCharacter == character ||
                    (state.keyTakenByMenu != 0 && std::toupper(character) == state.keyTakenByMenu);
  state.hostSendsCharacters = true;
  state.madeCharacter = -1;
  state.keyTakenByMenu = 0;
  const HWND focus = GetFocus();
  if (made || !focus || state.down[VK_MENU]) {
    return;
  }
  Post(focus, WM_CHAR, character, 1);
}

}  // namespace

Window* EnabledPopupOf(Window& disabled) {
  for (Window* top : Desktop().children) {
    if (top->owner == &disabled && top->Visible()) {
      return top->Disabled() ? EnabledPopupOf(*top) : top;
    }
  }
  return nullptr;
}

void HandleHostEvent(const host::InputEvent& event) {
  switch (event.kind) {
    case host::InputKind::MouseMove:
    case host::InputKind::ButtonDown:
    case host::InputKind::ButtonUp:
      HandleMouse(event);
      break;
    case host::InputKind::KeyDown:
    case host::InputKind::KeyUp:
      HandleKey(event);
      break;
    case host::InputKind::Character:
      HandleCharacter(event.character);
      break;
    case host::InputKind::KeysTaken:
      State().lonePress = 0;
      break;
    case host::InputKind::CloseRequest:
    case host::InputKind::WindowMoved:
    case host::InputKind::WindowActivated:
    case host::InputKind::WindowMinimized:
    case host::InputKind::WindowRestored:
    case host::InputKind::Deactivated:
      HandleNativeWindowEvent(event);
      break;
    case host::InputKind::SessionEnd:
      EndSession();
      break;
  }
}

POINT CursorPoint() { return State().cursor; }

WPARAM MouseKeyFlags() {
  const InputState& state = State();
  unsigned flags = 0;
  flags |= state.down[VK_LBUTTON] ? MK_LBUTTON : 0u;
  flags |= state.down[VK_RBUTTON] ? MK_RBUTTON : 0u;
  flags |= state.down[VK_MBUTTON] ? MK_MBUTTON : 0u;
  flags |= state.down[VK_SHIFT] ? MK_SHIFT : 0u;
  flags |= state.down[VK_CONTROL] ? MK_CONTROL : 0u;
  return static_cast<WPARAM>(flags);
}

bool KeyIsDown(WORD virtualKey) { return State().down[virtualKey & 0xFF]; }

bool HostSendsCharacters() { return State().hostSendsCharacters; }

void RememberMadeCharacter(int character) { State().madeCharacter = character; }

void ForgetCharacterOfMenuKey(WORD key) { State().keyTakenByMenu = key; }

bool PressedAlone(LPARAM keyParam) {
  return (static_cast<DWORD>(keyParam) & kPressedAloneBit) != 0;
}

void ForgetLonePress() { State().lonePress = 0; }

void PressAgainWhereAimed(UINT buttonDownMessage) {
  ReleaseCapture();
  host::InputEvent again;
  again.kind = host::InputKind::ButtonDown;
  again.button = buttonDownMessage == WM_RBUTTONDOWN   ? host::MouseButton::Right
                 : buttonDownMessage == WM_MBUTTONDOWN ? host::MouseButton::Middle
                                                       : host::MouseButton::Left;
  again.x = State().cursor.x;
  again.y = State().cursor.y;
  HandleHostEvent(again);
}

}  // namespace user

int GetKeyState(int virtualKey) {
  const auto& state = user::State();
  const std::size_t key = static_cast<std::size_t>(virtualKey) & 0xFF;
  int result = state.down[key] ? static_cast<std::int16_t>(0x8000) : 0;
  result |= state.toggled[key] ? 1 : 0;
  return result;
}

int GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey) & ~1; }

BOOL GetCursorPos(POINT* point) {
  if (point == nullptr) {
    return FALSE;
  }
  *point = user::CursorPoint();
  return TRUE;
}

void SetCursorPos(int x, int y) {
  const host::Surface& screen = gdi::Screen();
  const POINT point{std::clamp(x, 0, screen.Width() - 1), std::clamp(y, 0, screen.Height() - 1)};
  user::State().cursor = point;
  if (host::Host* host = user::AttachedHost()) host->MoveCursorTo(point.x, point.y);
}

BOOL TranslateMessage(const MSG* message) {
  if (message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) {
    return FALSE;
  }
  const WORD key = message->wParam;
  const bool shift = user::KeyIsDown(VK_SHIFT);
  const bool control = user::KeyIsDown(VK_CONTROL);
  const bool capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
  int character = -1;
  if (key >= 'A' && key <= 'Z') {
    character = (shift != capsLock) ? key : key - 'A' + 'a';
    if (control) {
      character = key - 'A' + 1;
    }
  } else if (key >= '0' && key <= '9') {
    static constexpr unsigned char kShifted[] = ")!@#$%^&*(";
    character = shift ? kShifted[key - '0'] : key;
  } else if (key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB ||
             key == VK_BACK) {
    character = key;
  }
  if (character < 0) {
    return FALSE;
  }
  const bool system = message->message == WM_SYSKEYDOWN;
  if (!system) {
    if (user::HostSendsCharacters()) {
      return FALSE;
    }
    user::RememberMadeCharacter(character);
  }
  PostMessage(message->hwnd, system ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(character),
              message->lParam);
  return TRUE;
}
