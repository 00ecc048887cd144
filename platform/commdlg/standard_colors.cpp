// Matching a colour to the list's entries.
#include "platform/commdlg/standard_colors.h"

namespace commdlg {

// Finds the entry with the smallest squared RGB distance, which is 0 for an exact match.
std::size_t NearestStandardColor(COLORREF color) {
  const auto distance = [color](COLORREF other) {
    const int red = GetRValue(color) - GetRValue(other);
    const int green = GetGValue(color) - GetGValue(other);
    const int blue = GetBValue(color) - GetBValue(other);
    return red * red + green * green + blue * blue;
  };
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < kStandardColors.size(); ++i) {
    // A tie keeps the earlier entry: RGB(64, 0, 0) is 4096 from Black and Maroon, giving Black.
    if (distance(kStandardColors[i].color) < distance(kStandardColors[nearest].color)) nearest = i;
  }
  return nearest;
}

}  // namespace commdlg
