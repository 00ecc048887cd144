// Reporting the top-level windows to the host and applying the native
// side's changes to them.
#include "platform/user/windows/native_windows.h"

#include <vector>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/input/input.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/close_request.h"
#include "platform/user/windows/text_compare.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

struct LastReportedTag;
std::vector<host::TopLevelWindow>& LastReported() {
  return kernel::MachineState<std::vector<host::TopLevelWindow>, LastReportedTag>();
}

// The system menu and a combo box's dropped list.
bool IsPopupMenu(const Window& window) {
  return IsSystemWindow(window) ||
         (window.windowClass && EqualsIgnoringCase(window.windowClass->name, "LISTBOX"));
}

host::PixelRect PixelRectOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

host::WindowKind KindOf(const Window& window) {
  return IsPopupMenu(window) ? host::WindowKind::PopupMenu : host::WindowKind::Normal;
}

std::uint32_t OwnerOf(const Window& window) {
  return window.owner != nullptr ? window.owner->handle.value : 0;
}

// Compared in place, since the windows rarely change between two waits and
// a copy of each caption every time would cost more than the rest. The
// kind follows from the class, which a window keeps for its life.
bool Unchanged(const Window& window, const Window* active, const host::TopLevelWindow& reported) {
  return reported.id == window.handle.value && reported.rect == PixelRectOf(window.rect) &&
         reported.visible == window.Visible() && reported.iconic == window.Iconic() &&
         reported.topmost == ((window.exStyle & WS_EX_TOPMOST) != 0) &&
         reported.active == (active == &window) && reported.owner == OwnerOf(window) &&
         reported.caption == window.text;
}

bool AllUnchanged() {
  const std::vector<Window*>& windows = Desktop().children;
  const std::vector<host::TopLevelWindow>& reported = LastReported();
  if (windows.size() != reported.size()) {
    return false;
  }
  const Window* active = ActiveWindow();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!Unchanged(*windows[i], active, reported[i])) {
      return false;
    }
  }
  return true;
}

host::TopLevelWindow Describe(const Window& window) {
  host::TopLevelWindow native;
  native.id = window.handle.value;
  native.rect = PixelRectOf(window.rect);
  native.visible = window.Visible();
  native.iconic = window.Iconic();
  native.topmost = (window.exStyle & WS_EX_TOPMOST) != 0;
  native.active = ActiveWindow() == &window;
  native.owner = OwnerOf(window);
  native.caption = window.text;
  native.kind = KindOf(window);
  return native;
}

Window* TopLevelWindowOf(std::uint32_t id) {
  Window* window = LookUp(HWND(id));
  return window != nullptr && IsTopLevel(*window) ? window : nullptr;
}

void Close(const host::InputEvent& event) {
  Window* window = TopLevelWindowOf(event.window);
  if (event.window == 0 || window == nullptr || window->handle == MainWindow() ||
      window->Disabled()) {
    // A disabled window waits for its dialog: the machine's close ends that first.
    RequestClose();
    return;
  }
  // As the window's own Close: Cancel for a dialog, the Escape answer for a box.
  PostMessage(window->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Activate(Window& window) {
  Window* target = window.Disabled() ? EnabledPopupOf(window) : &window;
  if (target != nullptr && target != ActiveWindow() && !IsPopupMenu(*target)) {
    user::Activate(target, WA_ACTIVE);
  }
}

}  // namespace

void ReportWindowsToHost() {
  host::Host* host = AttachedHost();
  if (host == nullptr || AllUnchanged()) {
    return;
  }
  std::vector<host::TopLevelWindow>& windows = LastReported();
  windows.clear();
  for (const Window* top : Desktop().children) {
    windows.push_back(Describe(*top));
  }
  host->ShowWindows(windows);
}

void HandleNativeWindowEvent(const host::InputEvent& event) {
  if (event.kind == host::InputKind::CloseRequest) {
    Close(event);
    return;
  }
  if (event.kind == host::InputKind::Deactivated) {
    // Windows ends menus and dropped lists when their program is left.
    if (const HWND capture = GetCapture()) {
      PostMessage(capture, WM_CANCELMODE, 0, 0);
    }
    return;
  }
  Window* window = TopLevelWindowOf(event.window);
  if (window == nullptr) {
    return;
  }
  switch (event.kind) {
    case host::InputKind::WindowMoved:
      if (!window->Iconic() && (event.x != window->rect.left || event.y != window->rect.top ||
                                event.width != window->rect.right - window->rect.left ||
                                event.height != window->rect.bottom - window->rect.top)) {
        SetWindowPos(window->handle, HWND(), event.x, event.y, event.width, event.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case host::InputKind::WindowActivated:
      Activate(*window);
      break;
    case host::InputKind::WindowMinimized:
      if (!window->Iconic()) {
        SendMessage(window->handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      }
      break;
    case host::InputKind::WindowRestored:
      if (window->Iconic()) {
        SendMessage(window->handle, WM_SYSCOMMAND, SC_RESTORE, 0);
      }
      break;
    default:
      break;
  }
}

RECT WorkArea() {
  if (host::Host* host = AttachedHost()) {
    const host::PixelRect area = host->WorkArea();
    return RECT{area.left, area.top, area.right, area.bottom};
  }
  const host::Surface& screen = gdi::Screen();
  return RECT{0, 0, screen.Width(), screen.Height()};
}

}  // namespace user
