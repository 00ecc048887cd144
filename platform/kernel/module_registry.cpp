// LoadLibrary, GetProcAddress and FreeLibrary over the built-in modules.
// A loaded module keeps a use count; its handle is refused once the count
// reaches zero, and a module loaded again gets a new handle.
#include "platform/kernel/module_registry.h"

#include <cstdint>
#include <map>

#include "platform/kernel/ansi_case.h"
#include "platform/kernel/file_search.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

namespace kernel {
namespace {

constexpr HINSTANCE kFileNotFound{2};
constexpr HINSTANCE kNotAModule{11};

struct LoadedModule {
  std::string name;
  std::string fileName;
  int uses = 0;
};

struct Registry {
  std::map<std::string, std::vector<ModuleExport>> builtins;  // by upper-case name
  std::map<DWORD, LoadedModule> loaded;                       // by handle
  DWORD nextHandle = 0x2000;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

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
  const auto it = TheRegistry().loaded.find(module.value);
  return it == TheRegistry().loaded.end() ? nullptr : &it->second;
}

}  // namespace

bool IsProvidedModuleFile(std::string_view dosPath) {
  const Machine& machine = CurrentMachine();
  const std::size_t slash = dosPath.rfind('\\');
  if (!machine.IsWindows31() || slash == std::string_view::npos) return false;
  return AnsiEqualNoCase(dosPath.substr(0, slash), machine.SystemDirectory()) &&
         TheRegistry().builtins.contains(AnsiUpperCopy(dosPath.substr(slash + 1)));
}

void RegisterBuiltinModule(std::string_view moduleName, std::vector<ModuleExport> exports) {
  for (ModuleExport& entry : exports) entry.name = AnsiUpperCopy(entry.name);
  TheRegistry().builtins[AnsiUpperCopy(moduleName)] = std::move(exports);
}

std::optional<std::string> LoadedModuleFileName(HINSTANCE module) {
  const LoadedModule* loaded = FindLoaded(module);
  if (loaded == nullptr) return std::nullopt;
  return loaded->fileName;
}

std::size_t LoadedModuleCount() { return TheRegistry().loaded.size(); }

}  // namespace kernel

HINSTANCE LoadLibrary(LPCSTR libraryName) {
  using namespace kernel;
  if (libraryName == nullptr || libraryName[0] == '\0') return kFileNotFound;
  const Machine& machine = CurrentMachine();
  const auto file = FindLibraryFile(machine, libraryName);
  if (!file) return kFileNotFound;
  const std::string name = AnsiUpperCopy(file->substr(file->rfind('\\') + 1));
  Registry& registry = TheRegistry();
  if (!registry.builtins.contains(name)) return kNotAModule;
  for (auto& [handle, loaded] : registry.loaded) {
    if (loaded.name == name) {
      ++loaded.uses;
      return HINSTANCE(handle);
    }
  }
  const DWORD handle = registry.nextHandle;
  registry.nextHandle += 0x10;
  registry.loaded[handle] = LoadedModule{name, *file, 1};
  return HINSTANCE(handle);
}

FARPROC GetProcAddress(HINSTANCE module, LPCSTR procName) {
  using namespace kernel;
  const LoadedModule* loaded = FindLoaded(module);
  // A name whose high word is zero is an ordinal; built-in entries have none.
  if (loaded == nullptr || (reinterpret_cast<std::uintptr_t>(procName) >> 16) == 0) return nullptr;
  const std::string wanted = AnsiUpperCopy(procName);
  for (const ModuleExport& entry : TheRegistry().builtins[loaded->name]) {
    if (entry.name == wanted) return entry.entry;
  }
  return nullptr;
}

void FreeLibrary(HINSTANCE module) {
  kernel::LoadedModule* loaded = kernel::FindLoaded(module);
  if (loaded != nullptr && --loaded->uses == 0) kernel::TheRegistry().loaded.erase(module.value);
}
