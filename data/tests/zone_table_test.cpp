// The zone table's invariants over every index and every LocalZone, the
// names that must come out byte for byte, and the zone that a hand-edited
// LocalZone value names.
#include "data/zone_table.h"

#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(ZoneTableTest, EveryIndexMapsToItsNegatedOffsetAndBack) {
  std::set<int> localZones;
  for (int zone = 0; zone < kZoneCount; ++zone) {
    const std::optional<std::int16_t> localZone = LocalZoneOfZone(zone);
    ASSERT_TRUE(localZone.has_value()) << zone;
    EXPECT_EQ(*localZone, -ZoneOffset(zone)) << zone;
    EXPECT_GE(*localZone, -12) << zone;
    EXPECT_LE(*localZone, 11) << zone;
    EXPECT_EQ(ZoneOfLocalZone(*localZone), zone);
    localZones.insert(*localZone);
    EXPECT_GT(std::strlen(ZoneName(zone)), 0u) << zone;
  }
  EXPECT_EQ(localZones.size(), 24u);
  for (std::int16_t localZone = -12; localZone <= 11; ++localZone) {
    EXPECT_EQ(LocalZoneOfZone(ZoneOfLocalZone(localZone)), localZone);
  }
}

TEST(ZoneTableTest, OffsetsRunEastwardOneHourApartAcrossTheDateLine) {
  for (int zone = 1; zone < kZoneCount; ++zone) {
    const int step = ZoneOffset(zone) - ZoneOffset(zone - 1);
    EXPECT_TRUE(step == 1 || (zone == 7 && step == -23)) << zone;
  }
  // Each name begins with its own offset, except the date line's double one.
  for (int zone = 0; zone < kZoneCount; ++zone) {
    if (zone == 6) continue;
    const int offset = ZoneOffset(zone);
    const std::string prefix = "GMT" + std::string(offset > 0 ? "+" : "-") +
                               std::to_string(offset < 0 ? -offset : offset) + " ";
    EXPECT_EQ(std::string(ZoneName(zone)).rfind(prefix, 0), 0u) << ZoneName(zone);
  }
}

TEST(ZoneTableTest, NamesKeepTheirBlanks) {
  EXPECT_STREQ(ZoneName(0), "GMT+6 Central Asia/ Bangladesh");
  EXPECT_STREQ(ZoneName(6), "GMT-12/+12 International Date Line");
  EXPECT_STREQ(ZoneName(9), "GMT-9 U.S. Alaskan  ");
  EXPECT_STREQ(ZoneName(10), "GMT-8 U.S. Pacific ");
  EXPECT_STREQ(ZoneName(13), "GMT-5 U.S. Eastern ");
  EXPECT_STREQ(ZoneName(18), "GMT-0 Greenwich, U.K./Prime Meridian");
  EXPECT_STREQ(ZoneName(23), "GMT+5 Central Asia/ Pakistan");
}

TEST(ZoneTableTest, SelectionsStoreTheirLocalZone) {
  EXPECT_EQ(LocalZoneOfZone(19), -1);  // Western/Central Europe
  EXPECT_EQ(ZoneOfLocalZone(-1), 19);
  EXPECT_EQ(LocalZoneOfZone(0), -6);
  EXPECT_EQ(LocalZoneOfZone(6), -12);
  EXPECT_EQ(ZoneOffset(6), 12);
  EXPECT_EQ(ZoneOfLocalZone(0), 18);
  EXPECT_EQ(ZoneOfLocalZone(8), 10);
  EXPECT_FALSE(LocalZoneOfZone(-1).has_value());  // a list with nothing selected
  EXPECT_FALSE(LocalZoneOfZone(24).has_value());
}

TEST(ZoneTableTest, HandEditedLocalZonesNameTheZoneWithTheHourTheClockShows) {
  struct Case {
    std::int16_t localZone;
    std::int16_t folded;
  };
  // The clock counts the hours in 8 bits: 32767 shifts by 255 hours (15
  // modulo 24), -32768 by none.
  const Case cases[] = {{12, -12}, {13, -11}, {23, -1}, {24, 0},     {-13, 11},
                        {-24, 0},  {-25, -1}, {99, 3},  {32767, -9}, {-32768, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FoldLocalZone(c.localZone), c.folded) << c.localZone;
    EXPECT_EQ(ZoneOfLocalZone(c.localZone), ZoneOfLocalZone(c.folded)) << c.localZone;
  }
  for (std::int16_t localZone = -12; localZone <= 11; ++localZone) {
    EXPECT_EQ(FoldLocalZone(localZone), localZone);
  }
}

TEST(ZoneTableTest, IndexesOutsideTheTableGetNoNameAndNoOffset) {
  EXPECT_STREQ(ZoneName(-1), "");
  EXPECT_STREQ(ZoneName(24), "");
  EXPECT_EQ(ZoneOffset(24), 0);
}

}  // namespace
}  // namespace data
