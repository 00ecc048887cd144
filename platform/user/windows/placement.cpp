// ShowWindow, SetWindowPos, MoveWindow and the minimised and maximised states.
#include "platform/user/windows/placement.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/painting/frame.h"
#include "platform/user/painting/icon_title.h"
#include "platform/user/painting/painting.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/metrics.h"
#include "platform/user/windows/min_max_info.h"
#include "platform/user/windows/monitors.h"
#include "platform/user/windows/z_order.h"

namespace user {
namespace {

// Owned windows that a minimised owner hid, shown again on restore.
struct HiddenWithOwnerTag;
std::set<DWORD>& HiddenWithOwner() {
  return kernel::MachineState<std::set<DWORD>, HiddenWithOwnerTag>();
}

int FreeIconSlot() {
  std::set<int> used;
  for (const Window* top : Desktop().children) {
    if (top->iconSlot >= 0) {
      used.insert(top->iconSlot);
    }
  }
  int slot = 0;
  while (used.contains(slot)) {
    ++slot;
  }
  return slot;
}

RECT IconSlotRect(int slot) {
  const int perRow = std::max(1, gdi::Screen().Width() / kIconSpacing);
  const int x = (slot % perRow) * kIconSpacing + (kIconSpacing - kIcon) / 2;
  const int y = gdi::Screen().Height() - (slot / perRow + 1) * kIconRowHeight + 2;
  return RECT{x, y, x + kIcon, y + kIcon};
}

WPARAM SizeKind(const Window& window) {
  if (window.Iconic()) {
    return SIZE_MINIMIZED;
  }
  return window.Zoomed() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

void RememberNormalRect(Window& window) {
  if (!window.Iconic() && !window.Zoomed()) {
    window.normalRect = window.rect;
    window.normalRectValid = true;
  }
}

// Hides or shows again the windows a minimised owner keeps out of sight.
// WM_SHOWWINDOW runs program code, which may destroy any window.
void ShowOwnedWindows(HWND owner, bool show) {
  for (const HWND handle : TopLevelWindows()) {
    const Window* top = LookUp(handle);
    if (top == nullptr || top->owner == nullptr || top->owner->handle != owner ||
        (show ? HiddenWithOwner().erase(handle.value) == 0 : !top->Visible())) {
      continue;
    }
    if (!show) {
      HiddenWithOwner().insert(handle.value);
    }
    SendMessage(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (Window* shown = LookUp(handle)) {
      SetShown(*shown, show);
    }
  }
}

// Shows the window, and activates it, unless WM_SHOWWINDOW destroyed it.
void Show(HWND handle, bool activate) {
  Window* window = LookUp(handle);
  if (window != nullptr && !window->Visible()) {
    SendMessage(handle, WM_SHOWWINDOW, TRUE, 0);
    window = LookUp(handle);
    if (window == nullptr) {
      return;
    }
    ExposeScope scope;
    SetShown(*window, true);
  }
  if (window != nullptr && activate && !window->IsChild()) {
    Activate(window, WA_ACTIVE);
  }
}

// The end of maximising or restoring, unless a message on the way destroyed
// the window: it is shown (and activated), and so are the owned windows
// that its icon hid.
void ShowInNewState(HWND handle, bool wasIconic, bool activate) {
  Window* window = LookUp(handle);
  if (window == nullptr) {
    return;
  }
  if (wasIconic) {
    ShowOwnedWindows(handle, true);
    window = LookUp(handle);
    if (window == nullptr) {
      return;
    }
  }
  Show(handle, activate);
  if ((window = LookUp(handle)) != nullptr) {
    PaintFrame(*window);
  }
}

}  // namespace

RECT ShownPart(const Window& window) {
  if (window.Zoomed() && IsTopLevel(window)) {
    const RECT part = IntersectRects(window.rect, window.maximizedArea);
    if (!RectEmpty(part)) {
      return part;
    }
  }
  return window.rect;
}

LPARAM ClientSizeParam(const Window& window) {
  return MAKELPARAM(static_cast<WORD>(window.client.right - window.client.left),
                    static_cast<WORD>(window.client.bottom - window.client.top));
}

void PlaceWindow(Window& window, const RECT& rect) {
  const RECT oldClient = window.client;
  window.rect = rect;
  window.client = ClientFromWindowRect(window, rect);
  GeometryChanged();
  const bool moved = window.client.left != oldClient.left || window.client.top != oldClient.top;
  const int width = window.client.right - window.client.left;
  const int height = window.client.bottom - window.client.top;
  const bool sized =
      width != oldClient.right - oldClient.left || height != oldClient.bottom - oldClient.top;
  if (sized) {
    // The update region stays in client coordinates; only what still lies
    // in the client area matters.
    window.update.Intersect(RECT{0, 0, width, height});
    const UINT classStyle = window.windowClass ? window.windowClass->style : 0;
    if ((classStyle & (CS_HREDRAW | CS_VREDRAW)) != 0) {
      InvalidateClient(window, gdi::Region(RECT{0, 0, width, height}), true);
    }
  }
  const HWND handle = window.handle;
  if (moved) {
    SendMessage(
        handle, WM_MOVE, 0,
        MAKELPARAM(static_cast<WORD>(window.client.left), static_cast<WORD>(window.client.top)));
  }
  if (sized && LookUp(handle) != nullptr) {
    SendMessage(handle, WM_SIZE, SizeKind(window), ClientSizeParam(window));
  }
}

void SetShown(Window& window, bool shown) {
  if (shown) {
    window.style |= WS_VISIBLE;
    UpdateRegionsMayShow();
  } else {
    window.style &= ~WS_VISIBLE;
  }
  GeometryChanged();
}

void Minimize(Window& window, bool activate) {
  const HWND handle = window.handle;
  if (window.Iconic()) {
    if (activate) {
      Activate(&window, WA_ACTIVE);
    }
    return;
  }
  ExposeScope scope;
  RememberNormalRect(window);
  window.restoreMaximized = window.Zoomed();
  window.style = (window.style & ~WS_MAXIMIZE) | WS_MINIMIZE;
  GeometryChanged();
  if (IsTopLevel(window)) {
    window.iconSlot = FreeIconSlot();
    LayOutIconTitle(window);
    ShowOwnedWindows(handle, false);
    if (LookUp(handle) == nullptr) {
      return;
    }
  }
  const RECT icon = IsTopLevel(window) ? IconSlotRect(window.iconSlot)
                                       : RECT{window.rect.left, window.rect.top,
                                              window.rect.left + kIcon, window.rect.top + kIcon};
  PlaceWindow(window, icon);
  if (LookUp(handle) == nullptr) {
    return;
  }
  if (!window.Visible()) {
    Show(handle, false);
    if (LookUp(handle) == nullptr) {
      return;
    }
  }
  if (activate) {
    Activate(&window, WA_ACTIVE);
  } else {
    ActivateNext(window);
  }
  PaintFrame(window);
}

void Maximize(Window& window, bool activate) {
  MaximizeInto(window, MonitorOfWindow(window).work, activate);
}

void MaximizeInto(Window& window, const RECT& workArea, bool activate) {
  const HWND handle = window.handle;
  const MINMAXINFO info = AskMinMaxInfo(window, workArea);
  Window* live = LookUp(handle);
  if (live == nullptr) {
    return;
  }
  ExposeScope scope;
  RememberNormalRect(*live);
  const bool wasIconic = live->Iconic();
  live->style = (live->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
  GeometryChanged();
  live->iconSlot = -1;
  live->maximizedArea = workArea;
  PlaceWindow(*live, MaximizedRect(info, workArea));
  ShowInNewState(handle, wasIconic, activate);
}

void Restore(Window& window, bool activate) {
  const HWND handle = window.handle;
  if (window.Iconic() && window.restoreMaximized) {
    Maximize(window, activate);
    return;
  }
  ExposeScope scope;
  const bool wasIconic = window.Iconic();
  const bool changed = window.Iconic() || window.Zoomed();
  window.style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  GeometryChanged();
  window.iconSlot = -1;
  if (changed && window.normalRectValid) {
    PlaceWindow(window, window.normalRect);
  }
  ShowInNewState(handle, wasIconic, activate);
}

namespace {

// ArrangeIconicWindows for the desktop; false when there are no icons.
bool LineUpIcons() {
  std::vector<std::pair<int, HWND>> icons;
  for (const Window* top : Desktop().children) {
    if (top->Iconic() && top->iconSlot >= 0) {
      icons.emplace_back(top->iconSlot, top->handle);
    }
  }
  // The icons keep their order along the row and close up its gaps.
  std::sort(icons.begin(), icons.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  ExposeScope scope;
  for (std::size_t slot = 0; slot < icons.size(); ++slot) {
    if (Window* icon = LookUp(icons[slot].second)) {
      icon->iconSlot = static_cast<int>(slot);
      PlaceWindow(*icon, IconSlotRect(icon->iconSlot));
    }
  }
  return !icons.empty();
}

}  // namespace
}  // namespace user

BOOL ShowWindow(HWND handle, int command) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return FALSE;
  }
  const BOOL wasVisible = window->Visible() ? TRUE : FALSE;
  switch (command) {
    case SW_HIDE:
      if (window->Visible()) {
        SendMessage(handle, WM_SHOWWINDOW, FALSE, 0);
        window = user::LookUp(handle);
        if (window == nullptr) {
          break;
        }
        user::ExposeScope scope;
        user::SetShown(*window, false);
        user::ActivateNext(*window);
      }
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      user::Restore(*window, true);
      break;
    case SW_SHOWNOACTIVATE:
      user::Restore(*window, false);
      break;
    case SW_SHOWMINIMIZED:
      user::Minimize(*window, true);
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      user::Minimize(*window, false);
      break;
    case SW_SHOWMAXIMIZED:
      user::Maximize(*window, true);
      break;
    case SW_SHOW:
      user::Show(handle, true);
      break;
    case SW_SHOWNA:
      user::Show(handle, false);
      break;
    default:
      break;
  }
  return wasVisible;
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return FALSE;
  }
  user::ExposeScope scope;
  if ((flags & SWP_NOZORDER) == 0) {
    if (insertAfter == HWND_TOPMOST) {
      user::SetTopmost(*window, true);
      user::BringToTop(*window);
    } else if (insertAfter == HWND_NOTOPMOST) {
      // Only a topmost window moves: to the top of the others, below the topmost band.
      if (user::IsTopmost(*window)) {
        user::SetTopmost(*window, false);
        user::BringToTop(*window);
      }
    } else if (insertAfter == HWND_TOP) {
      user::BringToTop(*window);
    } else if (insertAfter == HWND_BOTTOM) {
      user::SetTopmost(*window, false);
      user::SendToBottom(*window);
    } else if (user::Window* above = user::LookUp(insertAfter)) {
      user::PlaceBelow(*window, *above);
    }
  }
  if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
    RECT& target = window->Iconic() || window->Zoomed() ? window->normalRect : window->rect;
    RECT rect = target;
    if ((flags & SWP_NOMOVE) == 0) {
      rect = user::OffsetRect(rect, x - rect.left, y - rect.top);
    }
    if ((flags & SWP_NOSIZE) == 0) {
      rect.right = rect.left + std::max(width, 0);
      rect.bottom = rect.top + std::max(height, 0);
    }
    if (window->Iconic() || window->Zoomed()) {
      target = rect;
      window->normalRectValid = true;
    } else {
      user::PlaceWindow(*window, rect);
    }
  }
  window = user::LookUp(handle);
  if (window == nullptr) {
    return TRUE;
  }
  if ((flags & SWP_FRAMECHANGED) != 0) {
    window->client = user::ClientFromWindowRect(*window, window->rect);
    user::GeometryChanged();
    user::PaintFrame(*window);
  }
  if ((flags & SWP_SHOWWINDOW) != 0) {
    user::Show(handle, false);
  } else if ((flags & SWP_HIDEWINDOW) != 0) {
    ShowWindow(handle, SW_HIDE);
  }
  window = user::LookUp(handle);
  if (window == nullptr) {
    return TRUE;
  }
  if ((flags & SWP_NOACTIVATE) == 0 && (flags & SWP_HIDEWINDOW) == 0 && window->Visible() &&
      !window->IsChild()) {
    user::Activate(window, WA_ACTIVE);
  }
  return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(handle, HWND(), x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND handle) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return FALSE;
  }
  if (window->IsChild()) {
    user::ExposeScope scope;
    user::BringToTop(*window);
  } else {
    user::Activate(window, WA_ACTIVE);
  }
  return TRUE;
}

BOOL IsIconic(HWND handle) {
  const user::Window* window = user::LookUp(handle);
  return window != nullptr && window->Iconic() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND handle) {
  const user::Window* window = user::LookUp(handle);
  return window != nullptr && window->Zoomed() ? TRUE : FALSE;
}

UINT ArrangeIconicWindows(HWND parent) {
  // The desktop's icons only: child windows are not minimised here.
  if (parent != GetDesktopWindow()) {
    return 0;
  }
  return user::LineUpIcons() ? static_cast<UINT>(user::kIconRowHeight) : 0;
}
