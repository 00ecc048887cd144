// Ctrl+Esc, Alt+Esc and Alt+Tab. They are read from the key events
// themselves, as 3.1 reads them below the programs, so a dialog or a
// program that keeps Escape or Tab to itself does not stop them. Nothing
// happens while a mouse capture or a menu holds the input.
#include "platform/user/input/task_switch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/input/input.h"
#include "platform/user/input/popup_menu.h"
#include "platform/user/painting/painting.h"
#include "platform/user/painting/system_colors.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/arrangement.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/metrics.h"
#include "platform/user/windows/monitors.h"
#include "platform/user/windows/window_class.h"
#include "platform/user/windows/z_order.h"

namespace user {
namespace {

constexpr int kBoxPadding = 16;
constexpr int kBoxMinWidth = 320;

// An Alt+Tab in progress: the windows in z-order as they were when it
// began, the one shown, and the box showing it.
struct SwitchState {
  bool switching = false;
  std::vector<HWND> windows;
  std::size_t shown = 0;
  HWND box;
};

SwitchState& State() { return kernel::MachineState<SwitchState>(); }

// The program window that stands for the active one: its unowned owner.
Window* ActiveTask() {
  Window* window = ActiveWindow();
  while (window != nullptr && window->owner != nullptr) window = window->owner;
  return window;
}

HICON IconOf(HWND handle) {
  const Window* window = LookUp(handle);
  if (window != nullptr && window->windowClass && window->windowClass->icon) {
    return window->windowClass->icon;
  }
  return LoadIcon(HINSTANCE(), IDI_APPLICATION);
}

std::string CaptionOf(HWND handle) {
  const Window* window = LookUp(handle);
  return window != nullptr ? window->text : std::string();
}

// The box draws through a DC of its own, as menus do, so its caption stays
// out of the record of texts drawn into client areas.
void PaintSwitchBox(HWND box) {
  PAINTSTRUCT paint;
  BeginPaint(box, &paint);
  EndPaint(box, &paint);
  const SwitchState& state = State();
  const Window* window = LookUp(box);
  if (window == nullptr || !state.switching) return;
  const HWND shown = state.windows[state.shown];
  const HDC dc =
      gdi::CreateWindowDC(HWND(), ClientOrigin(*window), VisibleRegion(*window, Area::Client));
  RECT client;
  GetClientRect(box, &client);
  FillRect(dc, &client, SysColorBrush(COLOR_BTNFACE));
  FrameRect(dc, &client, SysColorBrush(COLOR_WINDOWFRAME));
  // Inside the black line, a raised edge two pixels wide, as a button's.
  for (int inset = 1; inset <= 2; ++inset) {
    const RECT edge{client.left + inset, client.top + inset, client.right - inset,
                    client.bottom - inset};
    const RECT top{edge.left, edge.top, edge.right - 1, edge.top + 1};
    const RECT left{edge.left, edge.top, edge.left + 1, edge.bottom - 1};
    const RECT bottom{edge.left, edge.bottom - 1, edge.right, edge.bottom};
    const RECT right{edge.right - 1, edge.top, edge.right, edge.bottom};
    FillRect(dc, &top, SysColorBrush(COLOR_BTNHIGHLIGHT));
    FillRect(dc, &left, SysColorBrush(COLOR_BTNHIGHLIGHT));
    FillRect(dc, &bottom, SysColorBrush(COLOR_BTNSHADOW));
    FillRect(dc, &right, SysColorBrush(COLOR_BTNSHADOW));
  }
  const int iconTop = (client.bottom - kIcon) / 2;
  DrawIcon(dc, kBoxPadding, iconTop, IconOf(shown));
  RECT text{kBoxPadding * 2 + kIcon, 0, client.right - kBoxPadding, client.bottom};
  const std::string caption = CaptionOf(shown);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
           DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  DeleteDC(dc);
}

LRESULT SwitchBoxProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintSwitchBox(handle);
    return 0;
  }
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return DefWindowProc(handle, message, wParam, lParam);
}

// Centred on the pointer's monitor, as wide as the caption needs (within
// the monitor's work area).
RECT BoxRect(HWND shown) {
  const HDC dc = GetDC(HWND());
  const std::string caption = CaptionOf(shown);
  const int textWidth =
      LOWORD(GetTextExtent(dc, caption.c_str(), static_cast<int>(caption.size())));
  ReleaseDC(HWND(), dc);
  const RECT area = MonitorAt(CursorPoint()).work;
  const int width =
      std::min(area.right - area.left, std::max(kBoxMinWidth, textWidth + kIcon + 3 * kBoxPadding));
  return CentredIn(area, width, kIcon + 2 * kBoxPadding);
}

void ShowBox() {
  SwitchState& state = State();
  const RECT rect = BoxRect(state.windows[state.shown]);
  if (!IsWindow(state.box)) {
    state.box = CreateWindowEx(WS_EX_TOPMOST, kSwitchBoxClassName, "", WS_POPUP, rect.left,
                               rect.top, rect.right - rect.left, rect.bottom - rect.top, HWND(),
                               HMENU(), HINSTANCE(), nullptr);
    ShowWindow(state.box, SW_SHOWNA);
  } else {
    MoveWindow(state.box, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               TRUE);
    InvalidateRect(state.box, nullptr, TRUE);
  }
  UpdateWindow(state.box);
}

void EndSwitch(bool activate) {
  SwitchState& state = State();
  const HWND chosen = state.windows.empty() ? HWND() : state.windows[state.shown];
  const HWND box = state.box;
  state = SwitchState{};
  if (IsWindow(box)) DestroyWindow(box);
  if (activate && IsWindow(chosen)) SwitchToWindow(chosen, true);
}

// Alt+Tab: the first press shows the window below the active one (with
// Shift, the bottom one), each further press the next in that direction.
void StepSwitch(bool backwards) {
  SwitchState& state = State();
  if (!state.switching) {
    std::vector<HWND> windows = SwitchableWindows();
    if (windows.size() < 2) return;
    const Window* task = ActiveTask();
    const auto at =
        std::find(windows.begin(), windows.end(), task != nullptr ? task->handle : HWND());
    state.switching = true;
    state.shown = at != windows.end() ? static_cast<std::size_t>(at - windows.begin()) : 0;
    state.windows = std::move(windows);
  }
  const std::size_t count = state.windows.size();
  state.shown = backwards ? (state.shown + count - 1) % count : (state.shown + 1) % count;
  ShowBox();
}

// Alt+Esc: the active program's window (and what it owns) to the bottom
// of its band, the window that was below it activated; an icon stays an
// icon.
void SendActiveToBottom() {
  Window* task = ActiveTask();
  const std::vector<HWND> windows = SwitchableWindows();
  const auto at =
      std::find(windows.begin(), windows.end(), task != nullptr ? task->handle : HWND());
  if (at == windows.end() || windows.size() < 2) return;
  const HWND next = std::next(at) != windows.end() ? *std::next(at) : windows.front();
  {
    ExposeScope scope;
    SendToBottom(*task);
  }
  SwitchToWindow(next, false);
}

}  // namespace

// Posted, not run here: the Task List's loop must not run inside the
// reading of an input event.
void OpenTaskList() {
  const Window* active = ActiveWindow();
  const HWND target = active != nullptr ? active->handle : MainWindow();
  if (target) PostMessage(target, WM_SYSCOMMAND, SC_TASKLIST, 0);
}

void SwitchToWindow(HWND handle, bool restoreIcon) {
  if (restoreIcon && IsIconic(handle)) ShowWindow(handle, SW_RESTORE);
  Window* window = LookUp(handle);
  // A window that a dialog of its program keeps disabled hands the
  // activation on to that dialog.
  if (window != nullptr && window->Disabled()) window = EnabledPopupOf(*window);
  if (window != nullptr) Activate(window, WA_ACTIVE);
}

bool HandleSwitchKey(WORD key, bool down) {
  SwitchState& state = State();
  if (state.switching) {
    if (key == VK_MENU && !down) {
      EndSwitch(true);
      return false;
    }
    if (key == VK_ESCAPE && down) {
      EndSwitch(false);  // Escape while Alt is held calls the switch off
      return true;
    }
    if (key == VK_TAB) {
      if (down) StepSwitch(KeyIsDown(VK_SHIFT));
      return true;
    }
    return false;
  }
  if (!down || GetCapture() || PopupMenuIsOpen()) return false;
  const bool alt = KeyIsDown(VK_MENU);
  const bool control = KeyIsDown(VK_CONTROL);
  if (key == VK_ESCAPE && control && !alt) {
    OpenTaskList();
    return true;
  }
  if (key == VK_ESCAPE && alt && !control) {
    SendActiveToBottom();
    return true;
  }
  if (key == VK_TAB && alt && !control) {
    StepSwitch(KeyIsDown(VK_SHIFT));
    return true;
  }
  return false;
}

void RegisterSwitchBoxClass() { RegisterSystemPopupClass(kSwitchBoxClassName, SwitchBoxProcedure); }

}  // namespace user
