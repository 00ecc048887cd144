// The one flag of the Windows version.
#include "windows/windows_version.h"

namespace {

bool& Flag() {
  static bool isWindows31 = false;
  return isWindows31;
}

}  // namespace

bool IsWindows31() { return Flag(); }

void SetIsWindows31(bool isWindows31) { Flag() = isWindows31; }
