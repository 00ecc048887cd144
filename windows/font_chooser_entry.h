// ChooseFontEntry: the font chooser's entry point in COMMDLG.DLL, or null
// when the library is not there (Windows 3.0 as a rule). The main window's
// constructor looks the library up and stores what it found here.
#pragma once

#include "platform/commdlg/commdlg.h"

namespace windows {

// Null when no chooser is available.
ChooseFontProc ChooseFontEntry();
// `entry` as GetProcAddress gave it, or null.
void SetChooseFontEntry(FARPROC entry);

}  // namespace windows
