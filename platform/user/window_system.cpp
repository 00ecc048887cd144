// Attaching the window system to a host, the program's main window, and
// the counts and names automation asks for.
#include "platform/user/window_system.h"

#include "platform/gdi/screen.h"
#include "platform/user/activation.h"
#include "platform/user/cursor.h"
#include "platform/user/dialog_classes.h"
#include "platform/user/geometry.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/native_windows.h"
#include "platform/user/painting.h"
#include "platform/user/placement.h"
#include "platform/user/popup_menu.h"
#include "platform/user/resources.h"
#include "platform/user/timers.h"
#include "platform/user/window.h"

namespace user {
namespace {

struct SystemState {
  host::Host* host = nullptr;
  HWND mainWindow;
};

SystemState& State() {
  static SystemState state;
  return state;
}

void ClearWindowsAndQueues() {
  for (Window* top : std::vector<Window*>(Desktop().children)) {
    DestroyWindow(top->handle);
  }
  ResetTimers();
  ResetQueue();
  ResetActivation();
  ResetInput();
  ResetPlacement();
  ResetNativeWindows();
  State().mainWindow = HWND();
}

}  // namespace

void AttachHost(host::Host& host) {
  ClearWindowsAndQueues();
  State().host = &host;
  kernel::InstallClock(host.Clock());
  gdi::AttachScreen(host.Screen());
  const host::Surface& screen = host.Screen();
  ResetWindows(RECT{0, 0, screen.Width(), screen.Height()});
  ResetCursor();
  RegisterMenuClass();
  RegisterControlClasses();
  PaintDesktop(VisibleDesktop());
}

void Shutdown() {
  ClearWindowsAndQueues();
  State().host = nullptr;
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
