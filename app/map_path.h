// Where the map picture lies: TELRAVGA.BMP in the directory of the
// program's own executable, as the module path names it.
#pragma once

#include <cstddef>

#include "platform/kernel/windows_types.h"

namespace app {

inline constexpr std::size_t kMapPathSize = 64;
inline constexpr const char* kMapFileName = "TELRAVGA.BMP";

// Fills `path` with the map file's path beside the executable of
// `instance`. A directory too long to take the name within 64 bytes gets
// "?" instead, a name no file has, so the map is then reported missing
// rather than a file of a cut name opened.
void BuildMapPath(HINSTANCE instance, char (&path)[kMapPathSize]);

}  // namespace app
