// The built-in modules of the machine. A part of the platform that plays a
// Windows library (the common dialogs) registers its entries under the
// library's file name. On Windows 3.1 the system directory holds every
// built-in module without a file on the disk, as 3.1 shipped them; 3.0
// shipped none. LoadLibrary answers with the module for a file of its name
// wherever the search finds one, also on 3.0, where programs installed the
// library themselves: the machine cannot run a library's own code, so the
// built-in module stands in for whatever the file holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/windows_types.h"

namespace kernel {

struct ModuleExport {
  std::string name;  // looked up without regard to case
  FARPROC entry = nullptr;
};

// moduleName: the library's file name ("COMMDLG.DLL"). Registering again
// replaces the entries.
void RegisterBuiltinModule(std::string_view moduleName, std::vector<ModuleExport> exports);

// Whether the machine itself provides the file at `dosPath` (a normalised
// DOS path): a built-in module in the system directory of Windows 3.1. File
// searches see it; it has no bytes to read.
bool IsProvidedModuleFile(std::string_view dosPath);

// The DOS path a loaded module was found at; empty for any other handle.
std::optional<std::string> LoadedModuleFileName(HINSTANCE module);
// How many modules are loaded now (a test's view of leaks).
std::size_t LoadedModuleCount();

}  // namespace kernel
