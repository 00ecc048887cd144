// Activation, focus and capture.
#include "platform/user/windows/activation.h"

#include "platform/kernel/machine_context.h"
#include "platform/user/input/task_switch.h"
#include "platform/user/painting/painting.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/program_activation.h"
#include "platform/user/windows/text_compare.h"
#include "platform/user/windows/z_order.h"

namespace user {
namespace {

struct ActivationState {
  HWND active;
  HWND focus;
  HWND capture;
};

ActivationState& State() { return kernel::MachineState<ActivationState>(); }

bool CanTakeActivation(const Window& window) {
  return window.Visible() && !window.Disabled() && !window.destroying && !IsSystemWindow(window);
}

}  // namespace

bool IsSystemWindow(const Window& window) {
  return window.windowClass && (EqualsIgnoringCase(window.windowClass->name, "#32768") ||
                                EqualsIgnoringCase(window.windowClass->name, kSwitchBoxClassName));
}

Window* ActiveWindow() { return LookUp(State().active); }

void Activate(Window* window, WPARAM how) {
  if (window != nullptr) {
    // A deactivated program's return is told before any window hears of
    // the activation; a window that went meanwhile is activated no more.
    const HWND chosen = TopLevelOf(*window).handle;
    ProgramActivating();
    window = LookUp(chosen);
    if (window == nullptr) {
      return;
    }
  }
  Window* previous = ActiveWindow();
  if (window != nullptr) {
    ExposeScope scope;
    BringToTop(*window);
  }
  if (previous == window) {
    return;
  }
  const HWND previousHandle = previous != nullptr ? previous->handle : HWND();
  const HWND handle = window != nullptr ? window->handle : HWND();
  State().active = handle;
  if (previous != nullptr) {
    SendMessage(previousHandle, WM_NCACTIVATE, FALSE, 0);
    SendMessage(previousHandle, WM_ACTIVATE, WA_INACTIVE,
                MAKELONG(static_cast<WORD>(handle.value), IsIconic(previousHandle) ? 1 : 0));
  }
  window = LookUp(handle);
  if (window == nullptr || State().active != handle) {
    if (window == nullptr) {
      SetFocus(HWND());
    }
    return;
  }
  if (Window* focus = LookUp(State().focus); focus != nullptr && &TopLevelOf(*focus) != window) {
    SetFocus(HWND());
  }
  SendMessage(handle, WM_NCACTIVATE, TRUE, 0);
  SendMessage(handle, WM_ACTIVATE, how,
              MAKELONG(static_cast<WORD>(previousHandle.value), IsIconic(handle) ? 1 : 0));
}

void ActivateNext(Window& leaving) {
  if (ActiveWindow() != &leaving) {
    return;
  }
  Window* next = nullptr;
  if (leaving.owner != nullptr && CanTakeActivation(*leaving.owner) && !leaving.owner->Iconic()) {
    next = leaving.owner;
  }
  for (Window* top : Desktop().children) {
    if (next == nullptr && top != &leaving && CanTakeActivation(*top) && !top->Iconic()) {
      next = top;
    }
  }
  // With no other window to take it, a minimised window keeps the
  // activation, so its icon still answers the keyboard.
  if (next == nullptr && leaving.Iconic() && leaving.Visible()) {
    return;
  }
  Activate(next, WA_ACTIVE);
}

void ForgetActivation(Window& window) {
  ActivationState& state = State();
  if (state.capture == window.handle) {
    state.capture = HWND();
  }
  if (state.focus == window.handle) {
    state.focus = HWND();
  }
  if (state.active == window.handle) {
    state.active = HWND();
  }
}

}  // namespace user

HWND GetActiveWindow() { return user::State().active; }

HWND SetActiveWindow(HWND handle) {
  const HWND previous = user::State().active;
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return HWND();
  }
  user::Activate(window, WA_ACTIVE);
  return previous;
}

HWND GetFocus() { return user::State().focus; }

HWND SetFocus(HWND handle) {
  user::ActivationState& state = user::State();
  const HWND previous = state.focus;
  user::Window* window = user::LookUp(handle);
  if (handle && window == nullptr) {
    return HWND();
  }
  if (handle == previous) {
    return previous;
  }
  if (window != nullptr && &user::TopLevelOf(*window) != user::ActiveWindow()) {
    user::Activate(window, WA_ACTIVE);
    if (state.focus == handle) {
      return previous;
    }
  }
  const HWND before = state.focus;
  state.focus = handle;
  if (before) {
    SendMessage(before, WM_KILLFOCUS, static_cast<WPARAM>(handle.value), 0);
  }
  if (handle && state.focus == handle) {
    SendMessage(handle, WM_SETFOCUS, static_cast<WPARAM>(before.value), 0);
  }
  return previous;
}

HWND GetCapture() { return user::State().capture; }

HWND SetCapture(HWND handle) {
  const HWND previous = user::State().capture;
  if (user::LookUp(handle) != nullptr) {
    user::State().capture = handle;
  }
  return previous;
}

void ReleaseCapture() { user::State().capture = HWND(); }

BOOL IsWindowEnabled(HWND handle) {
  const user::Window* window = user::LookUp(handle);
  return window != nullptr && !window->Disabled() ? TRUE : FALSE;
}

BOOL EnableWindow(HWND handle, BOOL enable) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return FALSE;
  }
  const BOOL wasDisabled = window->Disabled() ? TRUE : FALSE;
  if ((enable != FALSE) == !window->Disabled()) {
    return wasDisabled;
  }
  // Not part of any visible region, but a style like the others.
  user::GeometryChanged();
  if (enable != FALSE) {
    window->style &= ~WS_DISABLED;
  } else {
    window->style |= WS_DISABLED;
    if (user::State().focus == handle) {
      SetFocus(HWND());
    }
    if (user::State().capture == handle) {
      ReleaseCapture();
    }
  }
  SendMessage(handle, WM_ENABLE, enable != FALSE ? 1 : 0, 0);
  return wasDisabled;
}
