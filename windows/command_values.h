// The process-wide values of the secondary windows and the system-menu
// commands in one record: whether the machine runs Windows 3.1, the font
// chooser's entry point, the always-on-top switch, and the city list popup
// with whether it is shown. The main window's constructor resets the record
// before it sets them, so every run in a process starts from the same
// values; the rest of the program reads them through IsWindows31,
// ChooseFontEntry, AlwaysOnTop and CityListShown.
#pragma once

#include "platform/commdlg/commdlg.h"
#include "platform/framework/window_ref.h"
#include "windows/city_list_window.h"

namespace windows {

struct CommandValues {
  bool isWindows31 = false;
  ChooseFontProc chooseFontEntry = nullptr;  // null: no chooser
  bool alwaysOnTop = false;
  framework::WindowRef<CityListWindow> cityList;  // made by the main window's set-up
  bool cityListShown = false;
};

// The one record of the process.
CommandValues& TheCommandValues();
// Back to the values every run starts with.
void ResetCommandValues();

}  // namespace windows
