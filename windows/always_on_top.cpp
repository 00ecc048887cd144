// The always-on-top switch.
#include "windows/always_on_top.h"

#include "windows/windows_version.h"

namespace windows {

namespace {

// Moves the main window between the topmost and the ordinary band; the stored flag, not the
// window's own style, decides which way.
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;

}  // namespace

void ToggleAlwaysOnTop(HWND mainWindow) {
  if (!IsWindows31()) {
    MessageBox(HWND(), "Requires Windows 3.1 or greater.", "Always On Top...", MB_OK);
    return;
  }
  const HMENU menu = GetSystemMenu(mainWindow, FALSE);
  if (AlwaysOnTop()) {
    // kKeepPlace makes the four zeros ignored; without it they would set position and size.
    SetWindowPos(mainWindow, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
    CheckMenuItem(menu, command_id::kAlwaysOnTop, MF_UNCHECKED);
    SetAlwaysOnTop(false);
    return;
  }
  SetWindowPos(mainWindow, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
  CheckMenuItem(menu, command_id::kAlwaysOnTop, MF_CHECKED);
  SetAlwaysOnTop(true);
}

}  // namespace windows
