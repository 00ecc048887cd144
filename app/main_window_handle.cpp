// The one main window handle of the run.
#include "app/main_window_handle.h"

namespace {
HWND g_mainWindow;
}  // namespace

HWND MainWindowHandle() { return g_mainWindow; }
void SetMainWindowHandle(HWND window) { g_mainWindow = window; }
