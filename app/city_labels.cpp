// The rectangles the last tick's labels covered, and the repaint of what
// they covered beyond this tick's.
#include "app/city_labels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "app/main_window_values.h"

namespace app {

namespace {

CityLabelRects& LastTicksRects() { return TheMainWindowValues().lastTicksLabels; }

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

int Length(const CityLabel& label) { return static_cast<int>(std::strlen(label.text)); }

}  // namespace

void DrawCityLabels(HWND window, HDC dc, std::span<const CityLabel> labels) {
  labels = labels.first(std::min(labels.size(), kMaxCityLabels));
  CityLabelRects now;
  for (const CityLabel& label : labels) {
    const DWORD extent = GetTextExtent(dc, label.text, Length(label));
    now.rects[now.count++] =
        RECT{label.x, label.y, label.x + LOWORD(extent), label.y + HIWORD(extent)};
  }
  // A last label inside one of this tick's is drawn over whole; any other
  // part of the map is painted again, now, before the labels go on it. Most
  // ticks change no label's size and paint nothing.
  bool repaint = false;
  for (const RECT& last : LastTicksRects().All()) {
    if (IsEmpty(last) ||
        std::ranges::any_of(now.All(), [&](const RECT& drawn) { return Contains(drawn, last); })) {
      continue;
    }
    InvalidateRect(window, &last, TRUE);
    repaint = true;
  }
  if (repaint) UpdateWindow(window);
  for (const CityLabel& label : labels) TextOut(dc, label.x, label.y, label.text, Length(label));
  LastTicksRects() = now;
}

}  // namespace app
