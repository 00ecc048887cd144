// The one record of the main window's values, and the small accessors that
// read it.
#include "app/main_window_values.h"

#include "app/main_window_handle.h"
#include "app/map_ready.h"

namespace app {

MainWindowValues& TheMainWindowValues() {
  static MainWindowValues values;
  return values;
}

void ResetMainWindowValues() { TheMainWindowValues() = MainWindowValues{}; }

HWND MainWindowHandle() { return TheMainWindowValues().mainWindow; }
void SetMainWindowHandle(HWND window) { TheMainWindowValues().mainWindow = window; }

bool MapReady() { return TheMainWindowValues().mapReady; }
void SetMapReady(bool ready) { TheMainWindowValues().mapReady = ready; }

}  // namespace app
