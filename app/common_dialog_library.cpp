// The search list, the search and the library handle (kept in the main window's record).
#include "app/common_dialog_library.h"

#include <cstring>

#include "app/main_window_values.h"
#include "platform/kernel/kernel.h"

namespace app {

namespace {

constexpr const char* kLibraryName = "COMMDLG.DLL";
constexpr std::size_t kDirectorySize = 145;  // a DOS path and its terminator

bool IsLoaded(HINSTANCE library) { return library.value >= HINSTANCE_ERROR; }

// Appends `entry`, preceded by ";" unless the list is empty, and stops at
// the limit.
void AppendEntry(char (&list)[kSearchListLimit + 1], std::size_t& length, const char* entry) {
  if (entry[0] == '\0') return;
  if (length > 0 && length < kSearchListLimit) list[length++] = ';';
  while (*entry != '\0' && length < kSearchListLimit) list[length++] = *entry++;
  list[length] = '\0';
}

}  // namespace

void BuildLibrarySearchList(char (&list)[kSearchListLimit + 1]) {
  std::size_t length = 0;
  list[0] = '\0';
  char directory[kDirectorySize] = {};
  if (GetCurrentDirectory(kDirectorySize, directory) >= kDirectorySize) directory[0] = '\0';
  AppendEntry(list, length, directory);
  // PATH straight from the environment block, whatever its length: the
  // list takes what fits.
  for (LPCSTR entry = GetDOSEnvironment(); *entry != '\0'; entry += std::strlen(entry) + 1) {
    if (std::strncmp(entry, "PATH=", 5) == 0) {
      AppendEntry(list, length, entry + 5);
      break;
    }
  }
  directory[0] = '\0';
  GetWindowsDirectory(directory, kDirectorySize);
  AppendEntry(list, length, directory);
  directory[0] = '\0';
  GetSystemDirectory(directory, kDirectorySize);
  AppendEntry(list, length, directory);
}

FARPROC LoadCommonDialogLibrary() {
  char list[kSearchListLimit + 1];
  BuildLibrarySearchList(list);
  char found[kDirectorySize];
  if (SearchFileOnPath(kLibraryName, list, found, sizeof found) == 0) return nullptr;
  // The bare name, so that the system's own library search picks the file.
  HINSTANCE& library = TheMainWindowValues().commonDialogLibrary;
  library = LoadLibrary(kLibraryName);
  return IsLoaded(library) ? GetProcAddress(library, "CHOOSEFONT") : nullptr;
}

HINSTANCE CommonDialogLibrary() { return TheMainWindowValues().commonDialogLibrary; }

void FreeCommonDialogLibrary() {
  HINSTANCE& library = TheMainWindowValues().commonDialogLibrary;
  if (IsLoaded(library)) FreeLibrary(library);
  library = HINSTANCE();
}

}  // namespace app
