// The night of each map row: the rows of the offsets' bar along the
// bottom stay unshaded, even where the earth above them is in polar night.
#include <gtest/gtest.h>

#include "app/night_shade.h"

namespace app {
namespace {

TEST(NightRows, TheOffsetsBarStaysUnshadedInPolarNight) {
  // June: the south pole's night, the sun over the tropic of Cancer.
  const core::SubsolarPoint june{23.44, 0.0};
  for (const int height : {480, 1080, 100}) {
    SCOPED_TRACE(height);
    const std::vector<NightSpan> rows = NightRows(640, height, june);
    // The first client row the map's stretch fills from the bar's top row.
    const int barTop = (469 * height + 479) / 480;
    EXPECT_EQ(rows[static_cast<std::size_t>(barTop - 1)], (NightSpan{0, 640}));
    for (int y = barTop; y < height; ++y) {
      EXPECT_EQ(rows[static_cast<std::size_t>(y)].length, 0) << "row " << y;
    }
  }
}

}  // namespace
}  // namespace app
