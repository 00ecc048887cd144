// The selection state and the band rule.
#include "data/zone_selection.h"

#include "data/zone_table.h"

namespace data {

ZoneSelection& TheZoneSelection() {
  static ZoneSelection selection;
  return selection;
}

void ResetZoneSelection() { TheZoneSelection() = ZoneSelection{}; }

void SelectBandAt(std::uint16_t x, int clientWidth) {
  ZoneSelection& selection = TheZoneSelection();
  const int width = clientWidth / kZoneCount;
  for (int k = 1; k <= kZoneCount; ++k) {
    if (k * width > x) {
      const int left = (k - 1) * width;
      selection.SelectedBandSpan = {static_cast<std::int16_t>(left),
                                    static_cast<std::int16_t>(left + width)};
      selection.SelectedBand = static_cast<std::int16_t>(k - 1);
      selection.SelectedBandOffset = ZoneOffset(k - 1);
      return;
    }
  }
  selection.SelectedBand = kZoneCount - 1;
  selection.SelectedBandOffset = ZoneOffset(kZoneCount - 1);
}

}  // namespace data
