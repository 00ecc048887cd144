// The icon "Telra" as an image for the window system, compiled from its
// text picture telra_icon.txt: 32 x 32 pixels in the 16 VGA colours.
#include "res/telra_icon.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/user/resources.h"
#include "res/icon_picture.h"

namespace res {

namespace {

constexpr int kIconSize = 32;

constexpr std::array<std::string_view, kIconSize> kPicture = {
#include "res/telra_icon.txt"
};

constexpr bool PictureIsWellFormed() {
  for (std::string_view row : kPicture) {
    if (row.size() != kIconSize) return false;
    for (char cell : row) {
      if (cell != kTransparentPixel && ColourIndex(cell) < 0) return false;
    }
  }
  return true;
}
static_assert(PictureIsWellFormed(),
              "telra_icon.txt must hold 32 rows of 32 characters 0-9, a-f or '.'");

}  // namespace

void RegisterTelraIcon() {
  user::IconImage icon;
  icon.width = kIconSize;
  icon.height = kIconSize;
  icon.pixels.reserve(std::size_t{kIconSize} * kIconSize);
  icon.transparent.reserve(std::size_t{kIconSize} * kIconSize);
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
