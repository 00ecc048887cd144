// IsWindows31: whether the machine runs Windows 3.1 or later, which always
// on top needs. The main window's constructor sets it from GetVersion.
#pragma once

namespace windows {

bool IsWindows31();
void SetIsWindows31(bool isWindows31);

}  // namespace windows
