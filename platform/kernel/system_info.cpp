// What the machine tells a program about itself: the Windows and DOS
// versions, the Windows and system directories, the module's file name, the
// current directory and the DOS environment.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/module_registry.h"

namespace {

constexpr WORD kDosVersion = 0x0500;  // DOS 5.0: major in the high byte

// The Win32-style copy: the length on success, the size needed (with the
// terminator) when the buffer is short, in which case nothing is written.
template <class Size>
Size CopyOrNeed(std::string_view text, LPSTR buffer, Size size) {
  if (buffer == nullptr || text.size() + 1 > size) return static_cast<Size>(text.size() + 1);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return static_cast<Size>(text.size());
}

}  // namespace

DWORD GetVersion() {
  const WORD windows = kernel::CurrentMachine().IsWindows31() ? 0x0A03 : 0x0003;
  return static_cast<DWORD>(MAKELONG(windows, kDosVersion));
}

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
  return CopyOrNeed(kernel::CurrentMachine().WindowsDirectory(), buffer, size);
}

UINT GetSystemDirectory(LPSTR buffer, UINT size) {
  return CopyOrNeed(kernel::CurrentMachine().SystemDirectory(), buffer, size);
}

DWORD GetCurrentDirectory(DWORD size, LPSTR buffer) {
  return CopyOrNeed(kernel::CurrentMachine().CurrentDirectory(), buffer, size);
}

DWORD GetEnvironmentVariable(LPCSTR name, LPSTR buffer, DWORD size) {
  if (name == nullptr) return 0;
  const auto value = kernel::CurrentMachine().Environment(name);
  return value ? CopyOrNeed(*value, buffer, size) : 0;
}

LPCSTR GetDOSEnvironment() { return kernel::CurrentMachine().EnvironmentBlock().c_str(); }

int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  const auto name = module == kernel::ProgramInstance()
                        ? std::optional(kernel::CurrentMachine().ModuleFileName())
                        : kernel::LoadedModuleFileName(module);
  if (!name) return 0;
  // A name that does not fit is cut, and always terminated.
  const std::size_t count = std::min(name->size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, name->data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}
