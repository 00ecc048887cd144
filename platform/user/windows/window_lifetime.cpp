// CreateWindow and DestroyWindow: the messages Windows sends around a
// window's birth (WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE) and death
// (WM_DESTROY down the tree, then WM_NCDESTROY up it), owned windows
// destroyed with their owner, and the default places of overlapped windows.
#include <algorithm>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/input/caret.h"
#include "platform/user/input/menu.h"
#include "platform/user/painting/frame.h"
#include "platform/user/painting/painting.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/message_queue.h"
#include "platform/user/windows/metrics.h"
#include "platform/user/windows/min_max_info.h"
#include "platform/user/windows/monitors.h"
#include "platform/user/windows/placement.h"
#include "platform/user/windows/timers.h"
#include "platform/user/windows/window.h"
#include "platform/user/windows/z_order.h"

namespace user {
namespace {

// Overlapped windows placed by the system cascade down from the top left,
// one caption lower and further right each time, as Windows 3.1 does.
struct CascadeTag;
RECT DefaultPlace(int x, int y, int width, int height, bool defaultPosition, bool defaultSize) {
  int& cascade = kernel::MachineState<int, CascadeTag>();
  const host::Surface& screen = gdi::Screen();
  const int step = kCaption + kThickFrame;
  if (defaultPosition) {
    if ((cascade + 1) * step + screen.Height() / 2 > screen.Height()) {
      cascade = 0;
    }
    x = cascade * step;
    y = cascade * step;
    ++cascade;
  }
  if (defaultSize) {
    width = screen.Width() * 3 / 4;
    height = screen.Height() * 3 / 4;
  }
  return RECT{x, y, x + width, y + height};
}

// WM_DESTROY reaches a window before its children, WM_NCDESTROY after them.
void SendDestroy(HWND handle) {
  SendMessage(handle, WM_DESTROY, 0, 0);
  if (const Window* window = LookUp(handle)) {
    std::vector<HWND> children;
    for (const Window* child : window->children) {
      children.push_back(child->handle);
    }
    for (const HWND child : children) {
      if (Window* c = LookUp(child)) {
        c->destroying = true;
        SendDestroy(child);
      }
    }
  }
  SendMessage(handle, WM_NCDESTROY, 0, 0);
}

void Free(Window& window) {
  for (Window* child : std::vector<Window*>(window.children)) {
    Free(*child);
  }
  const HWND handle = window.handle;
  Unlink(window);
  KillWindowTimers(handle);
  ForgetCaretOf(handle);
  ForgetQueuedMessages(handle);
  ForgetWindowDCs(handle);
  ForgetActivation(window);
  DestroyMenu(window.systemMenu);
  if (MainWindow() == handle) {
    SetMainWindow(HWND());
  }
  RemoveWindow(handle);
}

}  // namespace
}  // namespace user

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    void* param) {
  using namespace user;
  auto windowClass = FindWindowClass(className);
  if (!windowClass) {
    return HWND();
  }
  auto window = std::make_unique<Window>();
  Window* owner = nullptr;
  if ((style & WS_CHILD) != 0) {
    window->parent = LookUp(parent);
    if (window->parent == nullptr) {
      return HWND();
    }
  } else {
    window->parent = &Desktop();
    if (parent) {
      Window* given = LookUp(parent);
      if (given == nullptr) {
        return HWND();
      }
      // A child cannot own: its top-level window does.
      owner = &TopLevelOf(*given);
    }
    // Overlapped windows always have a caption; top-level windows clip each other.
    if ((style & WS_POPUP) == 0) {
      style |= WS_CAPTION;
    }
    style |= WS_CLIPSIBLINGS;
  }
  const bool overlapped = (style & (WS_CHILD | WS_POPUP)) == 0;
  const DWORD wanted = style & (WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  window->windowClass = windowClass;
  window->procedure = windowClass->procedure;
  window->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  window->exStyle = exStyle;
  window->owner = owner;
  window->text = windowName != nullptr ? windowName : "";
  window->extraBytes.resize(static_cast<std::size_t>(std::max(windowClass->windowExtra, 0)));
  if ((style & WS_CHILD) != 0) {
    window->id = static_cast<WORD>(menuOrId.value);
  }
  const bool defaultPosition = overlapped && x == CW_USEDEFAULT;
  const bool defaultSize = overlapped && width == CW_USEDEFAULT;
  if (!overlapped) {
    x = x == CW_USEDEFAULT ? 0 : x;
    y = y == CW_USEDEFAULT ? 0 : y;
    width = width == CW_USEDEFAULT ? 0 : width;
    height = height == CW_USEDEFAULT ? 0 : height;
  }
  window->rect =
      DefaultPlace(x, y, std::max(width, 0), std::max(height, 0), defaultPosition, defaultSize);
  Window& created = *window;
  created.client = ClientFromWindowRect(created, created.rect);
  const HWND handle = AddWindow(std::move(window));
  if (!handle) {
    return HWND();
  }
  InsertNewWindow(created);
  if ((exStyle & WS_EX_TOPMOST) != 0) {
    SetTopmost(created, true);
  }
  if (overlapped && !MainWindow()) {
    SetMainWindow(handle);
  }
  // First of all, as on Windows, the window gives its least and greatest
  // size, which the host passes on to the window manager.
  if (IsTopLevel(created)) {
    AskMinMaxInfo(created, MonitorOf(created.rect).work);
    if (LookUp(handle) == nullptr) {
      return HWND();
    }
  }

  CREATESTRUCT create;
  create.lpCreateParams = param;
  create.hInstance = instance;
  create.hMenu = menuOrId;
  create.hwndParent = parent;
  create.cx = created.rect.right - created.rect.left;
  create.cy = created.rect.bottom - created.rect.top;
  create.x = created.rect.left;
  create.y = created.rect.top;
  create.style = static_cast<LONG>(created.style);
  create.lpszName = created.text.c_str();
  create.lpszClass = windowClass->name.c_str();
  create.dwExStyle = exStyle;
  if (SendMessage(handle, WM_NCCREATE, 0, LParamFromPointer(&create)) == 0) {
    if (Window* failed = LookUp(handle)) {
      Free(*failed);
    }
    return HWND();
  }
  if (LookUp(handle) == nullptr ||
      SendMessage(handle, WM_CREATE, 0, LParamFromPointer(&create)) == -1) {
    DestroyWindow(handle);
    return HWND();
  }
  Window* live = LookUp(handle);
  if (live == nullptr) {
    return HWND();
  }
  SendMessage(handle, WM_SIZE, SIZE_RESTORED, ClientSizeParam(*live));
  SendMessage(
      handle, WM_MOVE, 0,
      MAKELPARAM(static_cast<WORD>(live->client.left), static_cast<WORD>(live->client.top)));
  if ((wanted & WS_MINIMIZE) != 0) {
    ShowWindow(handle, (wanted & WS_VISIBLE) != 0 ? SW_SHOWMINNOACTIVE : SW_MINIMIZE);
  } else if ((wanted & WS_MAXIMIZE) != 0) {
    ShowWindow(handle, SW_SHOWMAXIMIZED);
  } else if ((wanted & WS_VISIBLE) != 0) {
    ShowWindow(handle, SW_SHOW);
  }
  return LookUp(handle) != nullptr ? handle : HWND();
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                        instance, param);
}

BOOL DestroyWindow(HWND handle) {
  using namespace user;
  Window* window = LookUp(handle);
  if (window == nullptr || window->destroying) {
    return FALSE;
  }
  window->destroying = true;
  // Owned windows go first, each as if destroyed on its own.
  std::vector<HWND> owned;
  for (const Window* top : Desktop().children) {
    if (top->owner == window) {
      owned.push_back(top->handle);
    }
  }
  for (const HWND each : owned) {
    DestroyWindow(each);
  }
  {
    ExposeScope scope;
    if (window->Visible()) {
      SetShown(*window, false);
    }
  }
  ActivateNext(*window);
  if (Window* focus = LookUp(GetFocus()); focus != nullptr) {
    for (Window* w = focus; w != nullptr; w = w->parent) {
      if (w == window) {
        SetFocus(HWND());
        break;
      }
    }
  }
  SendDestroy(handle);
  if (Window* gone = LookUp(handle)) {
    Free(*gone);
  }
  return TRUE;
}

BOOL IsWindow(HWND handle) { return user::LookUp(handle, true) != nullptr ? TRUE : FALSE; }
