// The system colour brushes. They belong to the window system, not to the
// program, and live as long as the machine.
#include "platform/user/painting/system_colors.h"

#include <array>

#include "platform/kernel/machine_context.h"

namespace user {

namespace {
struct SysColorBrushes {
  std::array<HBRUSH, COLOR_BTNHIGHLIGHT + 1> brushes{};
};
}  // namespace

HBRUSH SysColorBrush(int index) {
  auto& brushes = kernel::MachineState<SysColorBrushes>().brushes;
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
