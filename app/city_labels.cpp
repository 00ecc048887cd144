// The remembered label rectangles and the cover of a shrunk label.
#include "app/city_labels.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

std::array<RECT, kMaxCityLabels>& Covered() {
  static std::array<RECT, kMaxCityLabels> covered{};
  return covered;
}

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

void DrawCityLabel(HDC dc, std::size_t index, int x, int y, const char* text) {
  const auto length = static_cast<int>(std::strlen(text));
  TextOut(dc, x, y, text, length);
  if (index >= kMaxCityLabels) return;
  const DWORD extent = GetTextExtent(dc, text, length);
  const RECT drawn{x, y, x + LOWORD(extent), y + HIWORD(extent)};
  RECT& previous = Covered()[index];
  if (!IsEmpty(previous) && previous.left == x && previous.top == y && previous.right > drawn.right) {
    // The background colour alone fills it: an opaque text call with no text.
    const RECT leftover{drawn.right, y, previous.right, std::max(previous.bottom, drawn.bottom)};
    ExtTextOut(dc, leftover.left, y, ETO_OPAQUE, &leftover, "", 0, nullptr);
  }
  previous = drawn;
}

void ForgetCityLabelsWithin(const RECT& painted) {
  for (RECT& label : Covered()) {
    if (label.left >= painted.left && label.top >= painted.top && label.right <= painted.right &&
        label.bottom <= painted.bottom) {
      label = RECT{};
    }
  }
}
