// Attaching the window system to a host, the program's main window, and
// the counts and names automation asks for.
#include "platform/user/window_system.h"

#include "platform/gdi/screen.h"
#include "platform/gdi/sys_colors.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/controls/dialog_classes.h"
#include "platform/user/input/cursor.h"
#include "platform/user/input/input.h"
#include "platform/user/input/popup_menu.h"
#include "platform/user/input/task_switch.h"
#include "platform/user/painting/painting.h"
#include "platform/user/resources.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/message_queue.h"
#include "platform/user/windows/native_windows.h"
#include "platform/user/windows/placement.h"
#include "platform/user/windows/timers.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

struct SystemState {
  host::Host* host = nullptr;
  HWND mainWindow;
};

SystemState& State() { return kernel::MachineState<SystemState>(); }

}  // namespace

void AttachHost(host::Host& host) {
  if (State().host != nullptr) {
    Shutdown();
  }
  State().host = &host;
  // Before anything is painted or a system colour's brush is made.
  gdi::ReadSysColorsFromProfile();
  kernel::InstallClock(host.Clock());
  gdi::AttachScreen(host.Screen());
  const host::Surface& screen = host.Screen();
  ResetWindows(RECT{0, 0, screen.Width(), screen.Height()});
  ResetCursor();
  RegisterMenuClass();
  RegisterSwitchBoxClass();
  RegisterControlClasses();
  PaintDesktop(VisibleDesktop());
}

void Shutdown() {
  // Windows go first, while everything their destruction sends messages
  // through is still there; then every part's state goes at once.
  for (const HWND top : TopLevelWindows()) {
    DestroyWindow(top);
  }
  kernel::TheMachineContext().Reset();
}

host::Host* AttachedHost() { return State().host; }

void SetMainWindow(HWND window) {
  State().mainWindow = window;
  const Window* main = LookUp(window);
  if (main == nullptr || State().host == nullptr) {
    return;
  }
  State().host->SetTitle(main->text);
  if (main->windowClass) {
    if (const IconImage* icon = IconOfHandle(main->windowClass->icon)) {
      State().host->SetIcon(icon->width, icon->height, icon->pixels.data());
    }
  }
}

HWND MainWindow() { return LookUp(State().mainWindow) != nullptr ? State().mainWindow : HWND(); }

void MainWindowTextChanged(const Window& window) {
  if (window.handle == State().mainWindow && State().host != nullptr) {
    State().host->SetTitle(window.text);
  }
}

std::size_t LiveWindowCount() { return WindowCount(); }

std::size_t LiveTimerCount() { return TimerCount(); }

std::string CursorName() { return CurrentCursorName(); }

HDC DCFromWParam(WPARAM wParam) { return HeldDCFromWParam(wParam); }

bool MenuIsOpen() { return PopupMenuIsOpen(); }

}  // namespace user
