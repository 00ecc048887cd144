// The city time labels drawn straight onto the map, outside painting. Each
// label remembers the rectangle its text covered, so that a shorter text
// ("1:00PM" after "12:59PM") also covers what the longer one left beside
// it, with the label's own background, instead of leaving its end showing
// until the next repaint. A paint that redraws a label's whole rectangle
// wipes it, and the label forgets it.
#pragma once

#include <cstddef>

#include "platform/gdi/gdi.h"

inline constexpr COLORREF kLabelBackground = RGB(255, 192, 192);
// Labels are kept per position in the city walk; the table has 22.
inline constexpr std::size_t kMaxCityLabels = 32;

// Draws `text` with its top-left corner at (x, y) in the device context's
// font, text colour and background colour, opaque.
void DrawCityLabel(HDC dc, std::size_t index, int x, int y, const char* text);

// Forgets every label whose rectangle lies wholly inside `painted`.
void ForgetCityLabelsWithin(const RECT& painted);
