// The characters of the icon's text pictures (telra_icon*.txt): a colour of
// the 16-colour VGA palette each, or '.' for a transparent pixel.
#pragma once

#include <array>
#include <cstdint>

constexpr char kTransparentPixel = '.';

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
