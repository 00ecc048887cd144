// The one record of the commands' values, and the accessors that read it.
#include "windows/command_values.h"

#include "windows/always_on_top.h"
#include "windows/font_chooser_entry.h"
#include "windows/windows_version.h"

namespace windows {

CommandValues& TheCommandValues() {
  static CommandValues values;
  return values;
}

void ResetCommandValues() { TheCommandValues() = CommandValues{}; }

bool IsWindows31() { return TheCommandValues().isWindows31; }
void SetIsWindows31(bool isWindows31) { TheCommandValues().isWindows31 = isWindows31; }

ChooseFontProc ChooseFontEntry() { return TheCommandValues().chooseFontEntry; }
void SetChooseFontEntry(FARPROC entry) {
  // GetProcAddress hands out every entry as FARPROC; this one is ChooseFont.
  TheCommandValues().chooseFontEntry = reinterpret_cast<ChooseFontProc>(entry);
}

bool AlwaysOnTop() { return TheCommandValues().alwaysOnTop; }
void SetAlwaysOnTop(bool onTop) { TheCommandValues().alwaysOnTop = onTop; }

bool CityListShown() { return TheCommandValues().cityListShown; }
void SetCityListShown(bool shown) { TheCommandValues().cityListShown = shown; }

}  // namespace windows
