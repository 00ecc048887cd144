// The built-in modules of the machine. A part of the platform that plays a
// Windows library (the common dialogs) registers its entries under the
// library's file name; LoadLibrary answers with that module when it finds a
// marker file of that name on the machine's disk.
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

// The DOS path a loaded module was found at; empty for any other handle.
std::optional<std::string> LoadedModuleFileName(HINSTANCE module);
// How many modules are loaded now (a test's view of leaks).
std::size_t LoadedModuleCount();

}  // namespace kernel
