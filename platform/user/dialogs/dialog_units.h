// Dialog units: the coordinates of dialog templates. One unit across is a
// quarter of the dialog font's average character width, one unit down an
// eighth of its height, so a template keeps its proportions with any font.
#pragma once

#include "platform/kernel/windows_types.h"

namespace user {

struct DialogBaseUnits {
  int x = 8;   // average character width in pixels
  int y = 16;  // character height in pixels
  friend constexpr bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// The average width is the extent of the 52 letters "A".."Z" "a".."z"
// divided by 52 and rounded, not the font's own average (the width of "x").
constexpr DialogBaseUnits BaseUnitsFromFont(int alphabetWidth, int height) {
  return DialogBaseUnits{(alphabetWidth + 26) / 52, height};
}

inline constexpr char kBaseUnitAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Multiply first, then divide, as the dialog manager does.
constexpr int DialogXToPixels(int x, DialogBaseUnits base) { return x * base.x / 4; }
constexpr int DialogYToPixels(int y, DialogBaseUnits base) { return y * base.y / 8; }

constexpr RECT DialogRectToPixels(const RECT& rect, DialogBaseUnits base) {
  return RECT{DialogXToPixels(rect.left, base), DialogYToPixels(rect.top, base),
              DialogXToPixels(rect.right, base), DialogYToPixels(rect.bottom, base)};
}

}  // namespace user
