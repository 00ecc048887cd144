// The map path from the module path.
#include "app/map_path.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/kernel.h"

namespace app {

namespace {
// The directory part may be at most this long, so that the twelve
// characters of the name and the terminator still fit.
constexpr std::size_t kMaxDirectoryLength = kMapPathSize - 13;
}  // namespace

void BuildMapPath(HINSTANCE instance, char (&path)[kMapPathSize]) {
  path[0] = '\0';
  GetModuleFileName(instance, path, static_cast<int>(kMapPathSize));
  path[kMapPathSize - 1] = '\0';
  std::size_t directoryLength = 0;
  for (std::size_t i = 0; path[i] != '\0'; ++i) {
    if (path[i] == '\\' || path[i] == ':') directoryLength = i + 1;
  }
  if (directoryLength <= kMaxDirectoryLength) {
    std::memcpy(path + directoryLength, kMapFileName, std::strlen(kMapFileName) + 1);
    return;
  }
  // A 63-character directory leaves room for the "?" only over its last one.
  const std::size_t at = std::min(directoryLength, kMapPathSize - 2);
  path[at] = '?';
  path[at + 1] = '\0';
}

}  // namespace app
