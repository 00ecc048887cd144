// Reporting the top-level windows to the host and applying the native
// side's changes to them: the window manager's moves, sizes, maximise and
// restore as the user's own, a monitor gone as later Windows takes it.
#include "platform/user/windows/native_windows.h"

#include <tuple>
#include <vector>

#include "platform/kernel/machine_context.h"
#include "platform/user/input/input.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/close_request.h"
#include "platform/user/windows/min_max_info.h"
#include "platform/user/windows/monitors.h"
#include "platform/user/windows/placement.h"
#include "platform/user/windows/program_activation.h"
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

host::PixelSize PixelSizeOf(const SIZE& size) { return {size.cx, size.cy}; }

// All that is told of a window but its caption and its kind, which follows
// from the class, kept for the window's life; `active` is the active window.
host::TopLevelWindow Shape(const Window& window, const Window* active) {
  host::TopLevelWindow native;
  native.id = window.handle.value;
  native.rect = PixelRectOf(ShownPart(window));
  native.visible = window.Visible();
  native.iconic = window.Iconic();
  native.zoomed = window.Zoomed();
  native.sizable = (window.style & WS_THICKFRAME) != 0;
  native.maximizable = (window.style & WS_MAXIMIZEBOX) != 0;
  native.minimizable = (window.style & WS_MINIMIZEBOX) != 0;
  native.minSize = PixelSizeOf(window.minTrackSize);
  native.maxSize = PixelSizeOf(window.maxTrackSize);
  native.topmost = (window.exStyle & WS_EX_TOPMOST) != 0;
  native.active = active == &window;
  native.owner = OwnerOf(window);
  return native;
}

// The captions are compared in place, since the windows rarely change
// between two waits and a copy of each caption every time would cost more
// than the rest.
bool Unchanged(const Window& window, const Window* active, const host::TopLevelWindow& reported) {
  if (reported.caption != window.text) {
    return false;
  }
  const host::TopLevelWindow now = Shape(window, active);
  const auto fields = [](const host::TopLevelWindow& w) {
    return std::tie(w.id, w.rect, w.visible, w.iconic, w.zoomed, w.sizable, w.maximizable,
                    w.minimizable, w.minSize, w.maxSize, w.topmost, w.active, w.owner);
  };
  return fields(now) == fields(reported);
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

// The host holds the pointer for as long as a window has the capture.
void ReportCaptureToHost(host::Host& host) {
  struct CaptureToldTag;
  bool& told = kernel::MachineState<bool, CaptureToldTag>();
  const bool held = GetCapture() != HWND();
  if (held != told) {
    told = held;
    host.HoldPointer(held);
  }
}

host::TopLevelWindow Describe(const Window& window) {
  host::TopLevelWindow native = Shape(window, ActiveWindow());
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
  if (event.window == 0 || window == nullptr || window->handle == MainWindow()) {
    // The main window may wait for its dialog: the machine's close ends that first.
    RequestClose();
    return;
  }
  if (window->Disabled()) {
    // Another window closes once the boxes and dialogs it owns have ended as
    // their Cancel; one disabled for another reason takes no input.
    static_cast<void>(CloseAfterOwnedLoops(window->handle));
    return;
  }
  // As the window's own Close: Cancel for a dialog, the Escape answer for a box.
  PostMessage(window->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The native side has the window at `rect`, which the window system did not
// take: the host is told again where it is.
void NativeSideHas(HWND handle, const RECT& rect) {
  for (host::TopLevelWindow& reported : LastReported()) {
    if (reported.id == handle.value) {
      reported.rect = PixelRectOf(rect);
    }
  }
}

// The window manager's move or size, as a SetWindowPos of the user's,
// within the window's own least and greatest size. A maximised window
// stays maximised, in the area the manager keeps it in (another monitor,
// say).
void MovedByManager(Window& window, const host::InputEvent& event) {
  const RECT given{event.x, event.y, event.x + event.width, event.y + event.height};
  if (window.Iconic() || given == ShownPart(window)) {
    return;
  }
  const HWND handle = window.handle;
  if (window.Zoomed()) {
    MaximizeInto(window, given, false);
  } else {
    const MINMAXINFO info = AskMinMaxInfo(window, MonitorOf(given).work);
    const SIZE size = TrackedSize(info, SIZE{event.width, event.height});
    SetWindowPos(handle, HWND(), given.left, given.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (const Window* live = LookUp(handle); live != nullptr && ShownPart(*live) != given) {
    NativeSideHas(handle, given);
  }
}

void Activate(Window& window) {
  Window* target = window.Disabled() ? EnabledPopupOf(window) : &window;
  if (target != nullptr && target != ActiveWindow() && !IsPopupMenu(*target)) {
    user::Activate(target, WA_ACTIVE);
  }
}

}  // namespace

bool OpenNativeWindow(const Window& window) {
  host::Host* host = AttachedHost();
  return host == nullptr || host->OpenWindow(Describe(window));
}

void ReportWindowsToHost() {
  host::Host* host = AttachedHost();
  if (host == nullptr) {
    return;
  }
  ReportCaptureToHost(*host);
  if (AllUnchanged()) {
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
  if (event.kind == host::InputKind::MonitorsChanged) {
    MoveWindowsOntoMonitors();
    return;
  }
  if (event.kind == host::InputKind::Deactivated) {
    // Windows ends menus and dropped lists when their program is left.
    if (const HWND capture = GetCapture()) {
      PostMessage(capture, WM_CANCELMODE, 0, 0);
    }
    DeactivateProgram();
    return;
  }
  Window* window = TopLevelWindowOf(event.window);
  if (window == nullptr) {
    return;
  }
  switch (event.kind) {
    case host::InputKind::WindowMoved:
      MovedByManager(*window, event);
      break;
    case host::InputKind::WindowActivated:
      Activate(*window);
      break;
    case host::InputKind::WindowMinimized:
      if (!window->Iconic()) {
        SendMessage(window->handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      }
      break;
    case host::InputKind::WindowMaximized:
      if (!window->Zoomed()) {
        SendMessage(window->handle, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
      }
      break;
    case host::InputKind::WindowRestored:
      if (window->Iconic() || window->Zoomed()) {
        SendMessage(window->handle, WM_SYSCOMMAND, SC_RESTORE, 0);
      }
      break;
    default:
      break;
  }
}

}  // namespace user
