// The main window's process-wide values in one record: TickerText, MapReady,
// the main window's handle, the one minute's city texts, the rectangles
// the last tick's labels covered, the night shade's switch and rows, the
// common-dialog library's handle and whether the close could write the
// settings. The main window's constructor resets the record first, so every
// run in a process starts from the same values; the rest of the program
// reaches them through TickerText, MapReady, MainWindowHandle,
// CurrentCityTexts and CommonDialogLibrary.
#pragma once

#include "app/city_labels.h"
#include "app/city_texts.h"
#include "app/night_shade.h"
#include "app/ticker_text.h"
#include "platform/user/user.h"

namespace app {

struct MainWindowValues {
  TickerLine tickerText;
  bool mapReady = false;  // false at start-up
  HWND mainWindow;        // null before the set-up
  CityTexts cityTexts;
  CityTextsSource cityTextsSource;
  CityLabelRects lastTicksLabels;  // what the last tick's labels covered
  bool nightShade = false;         // TELRA.INI's NightShade=1
  NightShadeValues nightShadeState;
  HINSTANCE commonDialogLibrary;  // COMMDLG.DLL while loaded; below 32 otherwise
  bool settingsNotSaved = false;  // the close could not write TELRA.INI
};

// The one record of the process.
MainWindowValues& TheMainWindowValues();
// Back to the values every run starts with.
void ResetMainWindowValues();

}  // namespace app
