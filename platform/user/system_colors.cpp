// The system colour brushes. They belong to the window system, not to the
// program, and live as long as the process.
#include "platform/user/system_colors.h"

#include <array>

namespace user {

HBRUSH SysColorBrush(int index) {
  static std::array<HBRUSH, COLOR_BTNHIGHLIGHT + 1> brushes{};
  if (index < 0 || index > COLOR_BTNHIGHLIGHT) {
    return HBRUSH();
  }
  HBRUSH& brush = brushes[static_cast<std::size_t>(index)];
  if (!brush) {
    brush = CreateSolidBrush(GetSysColor(index));
  }
  return brush;
}

}  // namespace user
