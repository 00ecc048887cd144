// The program's name as the caption shows it, with its trailing blank: the
// title of the main window, the caption of the minimised window and the
// start of the full caption.
#pragma once

namespace app {

inline constexpr const char* kProgramName = "Kestrane Telra Clock ";

}  // namespace app
