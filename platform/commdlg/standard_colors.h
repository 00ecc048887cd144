// The sixteen colours of the chooser's colour list: the VGA's basic
// colours, under the names the list shows.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/kernel/windows_types.h"

namespace commdlg {

struct NamedColor {
  std::string_view name;
  COLORREF color = 0;
};

inline constexpr std::array<NamedColor, 16> kStandardColors{{
    {"Black", RGB(0, 0, 0)},
    {"Maroon", RGB(128, 0, 0)},
    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},
    {"Navy", RGB(0, 0, 128)},
    {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},
    {"Gray", RGB(128, 128, 128)},
    {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},
    {"Lime", RGB(0, 255, 0)},
    {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},
    {"Fuchsia", RGB(255, 0, 255)},
    {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
}};

// The list's entry for a colour: the one it is, else the nearest.
std::size_t NearestStandardColor(COLORREF color);

}  // namespace commdlg
