// The icon "Telra" as an image for the window system, compiled from its
// text picture telra_icon.txt: 32 x 32 pixels in the 16 VGA colours.
#include "res/telra_icon.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/user/resources.h"

namespace res {

namespace {

constexpr int kIconSize = 32;
constexpr char kTransparent = '.';

constexpr std::array<std::string_view, kIconSize> kPicture = {
#include "res/telra_icon.txt"
};

// 0x00RRGGBB, in the Windows order of the 16 colours.
constexpr std::array<std::uint32_t, 16> kVgaColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Palette index of a picture character, or -1 for transparent or unknown.
constexpr int ColourIndex(char cell) {
  if (cell >= '0' && cell <= '9') return cell - '0';
  if (cell >= 'a' && cell <= 'f') return cell - 'a' + 10;
  return -1;
}

constexpr bool PictureIsWellFormed() {
  for (std::string_view row : kPicture) {
    if (row.size() != kIconSize) return false;
    for (char cell : row) {
      if (cell != kTransparent && ColourIndex(cell) < 0) return false;
    }
  }
  return true;
}
static_assert(PictureIsWellFormed(), "telra_icon.txt must hold 32 rows of 32 characters 0-9, a-f or '.'");

}  // namespace

void RegisterTelraIcon() {
  user::IconImage icon;
  icon.width = kIconSize;
  icon.height = kIconSize;
  icon.pixels.reserve(kIconSize * kIconSize);
  icon.transparent.reserve(kIconSize * kIconSize);
  for (std::string_view row : kPicture) {
    for (char cell : row) {
      const int index = ColourIndex(cell);
      icon.pixels.push_back(index < 0 ? 0 : kVgaColours[static_cast<std::size_t>(index)]);
      icon.transparent.push_back(index < 0);
    }
  }
  user::RegisterIcon("Telra", std::move(icon));
}

}  // namespace res
