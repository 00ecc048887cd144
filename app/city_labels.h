// The city time labels, drawn straight onto the map once a tick, outside
// painting. A label's pink lies behind its own text only: where the last
// tick's labels covered more than this tick's (a shorter text, "1:00PM"
// after "12:59PM", or labels placed anew for a new size), the window paints
// that part again first, so the map shows there; then this tick's labels
// are drawn in their order, a later one over an earlier. So after a tick
// the client area shows what a full repaint of the map followed by the
// tick's labels shows.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace app {

inline constexpr COLORREF kLabelBackground = RGB(255, 192, 192);
// Labels are kept per position in the city walk; the table has 22.
inline constexpr std::size_t kMaxCityLabels = 32;

// The rectangles a tick's labels covered.
struct CityLabelRects {
  std::array<RECT, kMaxCityLabels> rects{};
  std::size_t count = 0;

  std::span<const RECT> All() const { return std::span(rects).first(count); }
};

struct CityLabel {
  int x = 0;  // the text's top-left corner in client pixels
  int y = 0;
  const char* text = "";
};

// Draws the tick's labels (the first kMaxCityLabels) on `dc`, a device
// context of `window`'s client area that holds the labels' font and colours,
// opaque, after giving the map back where the last tick's labels lay
// outside them.
void DrawCityLabels(HWND window, HDC dc, std::span<const CityLabel> labels);

}  // namespace app
