// Small drawing helpers shared by the parts of the help window.
#pragma once

#include <string_view>

#include "platform/gdi/gdi.h"

namespace help {

// Fills a rectangle with a colour through a brush made and deleted here.
void FillColour(HDC dc, const RECT& rect, COLORREF colour);

// Width of a text in the DC's current font.
int TextWidth(HDC dc, std::string_view text);

}  // namespace help
