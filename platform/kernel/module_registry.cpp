// LoadLibrary, GetProcAddress and FreeLibrary over the built-in modules.
// A loaded module keeps a use count; its handle is refused once the count
// reaches zero, and a module loaded again gets a new handle. The built-in
// modules are what the machine is made with; the loaded ones belong to the
// machine's run, so its reset unloads them.
#include "platform/kernel/module_registry.h"

#include <cstdint>
#include <map>

#include "platform/kernel/ansi_case.h"
#include "platform/kernel/file_search.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/machine_context.h"

namespace kernel {
namespace {

constexpr HINSTANCE kFileNotFound{2};
constexpr HINSTANCE kNotAModule{11};

struct LoadedModule {
  std::string name;
  std::string fileName;
  int uses = 0;
};

// By upper-case name.
std::map<std::string, std::vector<ModuleExport>>& Builtins() {
  static std::map<std::string, std::vector<ModuleExport>> builtins;
  return builtins;
}

struct NextHandle {
  DWORD value = 0x2000;
};

struct LoadedModules {
  std::map<DWORD, LoadedModule> byHandle;
  // Goes on across the machine's resets.
  DWORD& nextHandle = TheMachineContext().Lasting<NextHandle, LoadedModules>().value;
};

LoadedModules& Loaded() { return MachineState<LoadedModules>(); }

// The DOS path of the library's file, if the machine has one. A bare name
// is looked for where Windows 3.1 looks: the current directory, the Windows
// and system directories, the program's directory, then PATH.
std::optional<std::string> FindLibraryFile(const Machine& machine, std::string_view name) {
  if (name.find_first_of("\\/:") == std::string_view::npos) {
    const std::string& program = machine.ModuleFileName();
    const std::string list = machine.WindowsDirectory() + ";" + machine.SystemDirectory() + ";" +
                             program.substr(0, program.rfind('\\')) + ";" +
                             std::string(machine.Environment("PATH").value_or(""));
    return FindFileOnList(
        std::string(name) + (name.find('.') == std::string_view::npos ? ".DLL" : ""), list);
  }
  return ExistingFile(name);
}

LoadedModule* FindLoaded(HINSTANCE module) {
  const auto it = Loaded().byHandle.find(module.value);
  return it == Loaded().byHandle.end() ? nullptr : &it->second;
}

}  // namespace

bool IsProvidedModuleFile(std::string_view dosPath) {
  const Machine& machine = CurrentMachine();
  const std::size_t slash = dosPath.rfind('\\');
  if (!machine.IsWindows31() || slash == std::string_view::npos) return false;
  return AnsiEqualNoCase(dosPath.substr(0, slash), machine.SystemDirectory()) &&
         Builtins().contains(AnsiUpperCopy(dosPath.substr(slash + 1)));
}

void RegisterBuiltinModule(std::string_view moduleName, std::vector<ModuleExport> exports) {
  for (ModuleExport& entry : exports) entry.name = AnsiUpperCopy(entry.name);
  Builtins()[AnsiUpperCopy(moduleName)] = std::move(exports);
}

std::optional<std::string> LoadedModuleFileName(HINSTANCE module) {
  const LoadedModule* loaded = FindLoaded(module);
  if (loaded == nullptr) return std::nullopt;
  return loaded->fileName;
}

std::size_t LoadedModuleCount() { return Loaded().byHandle.size(); }

}  // namespace kernel

HINSTANCE LoadLibrary(LPCSTR libraryName) {
  using namespace kernel;
  if (libraryName == nullptr || libraryName[0] == '\0') return kFileNotFound;
  const Machine& machine = CurrentMachine();
  const auto file = FindLibraryFile(machine, libraryName);
  if (!file) return kFileNotFound;
  const std::string name = AnsiUpperCopy(file->substr(file->rfind('\\') + 1));
  if (!Builtins().contains(name)) return kNotAModule;
  LoadedModules& modules = Loaded();
  for (auto& [handle, loaded] : modules.byHandle) {
    if (loaded.name == name) {
      ++loaded.uses;
      return HINSTANCE(handle);
    }
  }
  const DWORD handle = modules.nextHandle;
  modules.nextHandle += 0x10;
  modules.byHandle[handle] = LoadedModule{name, *file, 1};
  return HINSTANCE(handle);
}

FARPROC GetProcAddress(HINSTANCE module, LPCSTR procName) {
  using namespace kernel;
  const LoadedModule* loaded = FindLoaded(module);
  // A name whose high word is zero is an ordinal; built-in entries have none.
  if (loaded == nullptr || (reinterpret_cast<std::uintptr_t>(procName) >> 16) == 0) return nullptr;
  const std::string wanted = AnsiUpperCopy(procName);
  for (const ModuleExport& entry : Builtins()[loaded->name]) {
    if (entry.name == wanted) return entry.entry;
  }
  return nullptr;
}

void FreeLibrary(HINSTANCE module) {
  kernel::LoadedModule* loaded = kernel::FindLoaded(module);
  if (loaded != nullptr && --loaded->uses == 0) kernel::Loaded().byHandle.erase(module.value);
}
