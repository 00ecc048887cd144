// The zone band selected last on the map: the band, its zone offset and the
// pixel span it covered, with the rule that turns a pointer position into a
// band. The client area is cut into 24 strips of equal whole-pixel width;
// the columns left over at the right edge select the last band.
#pragma once

#include <cstdint>

namespace data {

struct BandSpan {
  std::int16_t left = 0;
  std::int16_t right = 0;
};

struct ZoneSelection {
  std::int16_t SelectedBand = 0;
  std::int16_t SelectedBandOffset = 6;  // the zone offset of band 0
  BandSpan SelectedBandSpan;
};

// The one selection of the process; the main window's constructor resets
// it, so every run starts with band 0.
ZoneSelection& TheZoneSelection();
void ResetZoneSelection();

// Selects the band under x for a client area `clientWidth` pixels wide. At
// or beyond the last whole band (every x when the band width is 0) it picks
// band 23 and leaves the span as it was.
void SelectBandAt(std::uint16_t x, int clientWidth);

}  // namespace data
