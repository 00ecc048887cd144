// The band rule at a 640-pixel client (band width 26), narrow clients, and
// the span kept for positions beyond the last band.
#include "data/zone_selection.h"

#include <gtest/gtest.h>

namespace {

struct BandCase {
  std::uint16_t x;
  int band;
  int offset;
  int left;
  int right;
};

class ZoneSelectionTest : public testing::Test {
 protected:
  void SetUp() override { data::ResetZoneSelection(); }
};

TEST_F(ZoneSelectionTest, StartsAtBandZeroWithItsOffset) {
  const data::ZoneSelection& selection = data::TheZoneSelection();
  EXPECT_EQ(selection.SelectedBand, 0);
  EXPECT_EQ(selection.SelectedBandOffset, 6);
  EXPECT_EQ(selection.SelectedBandSpan.left, 0);
  EXPECT_EQ(selection.SelectedBandSpan.right, 0);
}

TEST_F(ZoneSelectionTest, BandsOfAClient640PixelsWide) {
  const BandCase cases[] = {
      {0, 0, 6, 0, 26},       {25, 0, 6, 0, 26},       {26, 1, 7, 26, 52},
      {52, 2, 8, 52, 78},     {337, 12, -6, 312, 338}, {338, 13, -5, 338, 364},
      {598, 23, 5, 598, 624}, {623, 23, 5, 598, 624},
  };
  for (const BandCase& c : cases) {
    data::SelectBandAt(c.x, 640);
    const data::ZoneSelection& selection = data::TheZoneSelection();
    EXPECT_EQ(selection.SelectedBand, c.band) << "x " << c.x;
    EXPECT_EQ(selection.SelectedBandOffset, c.offset) << "x " << c.x;
    EXPECT_EQ(selection.SelectedBandSpan.left, c.left) << "x " << c.x;
    EXPECT_EQ(selection.SelectedBandSpan.right, c.right) << "x " << c.x;
  }
}

TEST_F(ZoneSelectionTest, BeyondTheLastBandSelectsBand23AndKeepsTheSpan) {
  data::SelectBandAt(30, 640);  // band 1, span 26..52
  for (const std::uint16_t x : {std::uint16_t{624}, std::uint16_t{639}, std::uint16_t{65535}}) {
    data::SelectBandAt(x, 640);
    const data::ZoneSelection& selection = data::TheZoneSelection();
    EXPECT_EQ(selection.SelectedBand, 23) << "x " << x;
    EXPECT_EQ(selection.SelectedBandOffset, 5);
    EXPECT_EQ(selection.SelectedBandSpan.left, 26);
    EXPECT_EQ(selection.SelectedBandSpan.right, 52);
  }
}

TEST_F(ZoneSelectionTest, ClientNarrowerThanTheBandsAlwaysGivesBand23) {
  for (const int width : {0, 1, 23}) {
    data::ResetZoneSelection();
    data::SelectBandAt(0, width);
    EXPECT_EQ(data::TheZoneSelection().SelectedBand, 23) << "width " << width;
    EXPECT_EQ(data::TheZoneSelection().SelectedBandSpan.right, 0);
  }
  data::SelectBandAt(0, 24);  // band width 1: x 0 is band 0 again
  EXPECT_EQ(data::TheZoneSelection().SelectedBand, 0);
  EXPECT_EQ(data::TheZoneSelection().SelectedBandSpan.right, 1);
}

}  // namespace
