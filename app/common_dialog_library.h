// COMMDLG.DLL, the library of the font chooser: looked for along the
// directories Windows searches, loaded by its bare name when found, and
// freed when the main window goes. Absent on Windows 3.0 as a rule.
#pragma once

#include <cstddef>

#include "platform/kernel/windows_types.h"

namespace app {

// The list holds at most this many characters; a longer one is cut there.
inline constexpr std::size_t kSearchListLimit = 255;

// The current directory, PATH, the Windows directory and the system
// directory, joined by ";" and cut at kSearchListLimit characters.
void BuildLibrarySearchList(char (&list)[kSearchListLimit + 1]);

// Finds and loads the library; the entry "CHOOSEFONT" when it is loaded,
// null otherwise.
FARPROC LoadCommonDialogLibrary();
// The loaded library; below 32 while it is not loaded.
HINSTANCE CommonDialogLibrary();
// Frees the library if it was loaded.
void FreeCommonDialogLibrary();

}  // namespace app
