// The cities' times with and without RealTime: daylight saving in July and
// January on both sides of the equator and in a country that dropped it,
// every city of the table found in the tz database, and the fixed offsets
// when the switch is off or a city has no zone.
#include "data/city_time.h"

#include <gtest/gtest.h>

#include <string>

#include "data/cities.h"
#include "data/city_zones.h"
#include "platform/kernel/zone_rules.h"

namespace data {
namespace {

class CityTimeTest : public testing::Test {
 protected:
  CityTimeTest() { core::InitialiseClockState(); }
  ~CityTimeTest() override { core::InitialiseClockState(); }

  // Greenwich time as an update would leave it; LocalZone 8 throughout,
  // which RealTime leaves out of the cities' times.
  static void SetGreenwich(int day, int month, int year, int hour, bool realTime) {
    core::ClockState& clock = core::TheClockState();
    clock.GmtDate =
        core::DateToDayNumber(static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                              static_cast<std::int16_t>(year));
    clock.GmtTime = core::HmsToTimeOfDay(static_cast<std::uint8_t>(hour), 0, 0);
    clock.LocalZone = 8;
    clock.RealTime = realTime;
  }

  static const CityRecord& City(const std::string& name) {
    for (const CityRecord& city : TheCityTable()) {
      if (city.Name() == name) return city;
    }
    throw std::logic_error("no city " + name);
  }
};

TEST_F(CityTimeTest, RealTimeGivesEachCityItsOwnClock) {
  struct Case {
    int month;
    int day;
    const char* city;
    int hour;
    int dayShift;
  };
  const Case cases[] = {
      {7, 1, "London,  ", 13, 0},        {7, 1, "Paris,  ", 14, 0},
      {7, 1, "New York,  ", 8, 0},       {7, 1, "Los Angeles,  ", 5, 0},
      {7, 1, "Tokyo,  ", 21, 0},         {7, 1, "Brisbane,  ", 22, 0},
      {7, 1, "Greenwich,  ", 12, 0},     {7, 1, "Honolulu,  ", 2, 0},
      {1, 15, "London,  ", 12, 0},       {1, 15, "Paris,  ", 13, 0},
      {1, 15, "New York,  ", 7, 0},      {1, 15, "Brisbane,  ", 22, 0},
      {1, 15, "Rio de Janeiro, ", 9, 0}, {1, 15, "Greenwich,  ", 12, 0},
      {1, 15, "Seattle,  ", 4, 0},       {1, 15, "Buenos Aires,  ", 9, 0},
  };
  for (const Case& c : cases) {
    SetGreenwich(c.day, c.month, 2026, 12, true);
    const core::ZonedTime zoned = CityTimeAndDate(City(c.city));
    EXPECT_EQ(zoned.time, core::HmsToTimeOfDay(static_cast<std::uint8_t>(c.hour), 0, 0))
        << c.city << " on " << c.month << "/" << c.day;
    EXPECT_EQ(zoned.date, core::TheClockState().GmtDate + c.dayShift) << c.city;
  }
}

TEST_F(CityTimeTest, DaylightSavingGoesOnAfterTheZoneFilesTransitions) {
  // The zone files list their transitions up to 2037 and carry the rule for
  // the years after it at their end. The hours are those of this machine's
  // `TZ=ZONE date -d 'YEAR-MM-15 12:00 UTC'` (tzdata 2025b) for the city's
  // zone at noon Greenwich time on the 15th.
  struct Case {
    int year;
    int month;
    const char* city;
    int hour;
  };
  const Case cases[] = {
      {2037, 7, "New York,  ", 8},      {2038, 7, "New York,  ", 8},
      {2040, 7, "New York,  ", 8},      {2100, 7, "New York,  ", 8},
      {2500, 7, "New York,  ", 8},      {2500, 1, "New York,  ", 7},
      {2037, 7, "London,  ", 13},       {2038, 7, "London,  ", 13},
      {2040, 7, "London,  ", 13},       {2100, 7, "London,  ", 13},
      {2500, 7, "London,  ", 13},       {2500, 1, "London,  ", 12},
      {2037, 7, "Paris,  ", 14},        {2038, 7, "Paris,  ", 14},
      {2040, 7, "Paris,  ", 14},        {2100, 7, "Paris,  ", 14},
      {2500, 7, "Paris,  ", 14},        {2500, 1, "Paris,  ", 13},
      {2037, 7, "Seattle,  ", 5},       {2038, 7, "Seattle,  ", 5},
      {2040, 7, "Seattle,  ", 5},       {2100, 7, "Seattle,  ", 5},
      {2500, 7, "Seattle,  ", 5},       {2500, 1, "Seattle,  ", 4},
      {2037, 7, "Rio de Janeiro, ", 9}, {2038, 7, "Rio de Janeiro, ", 9},
      {2040, 7, "Rio de Janeiro, ", 9}, {2100, 7, "Rio de Janeiro, ", 9},
      {2500, 7, "Rio de Janeiro, ", 9}, {2500, 1, "Rio de Janeiro, ", 9},
      {2037, 7, "Brisbane,  ", 22},     {2038, 7, "Brisbane,  ", 22},
      {2040, 7, "Brisbane,  ", 22},     {2100, 7, "Brisbane,  ", 22},
      {2500, 7, "Brisbane,  ", 22},     {2500, 1, "Brisbane,  ", 22},
  };
  for (const Case& c : cases) {
    SetGreenwich(15, c.month, c.year, 12, true);
    const core::ZonedTime zoned = CityTimeAndDate(City(c.city));
    EXPECT_EQ(zoned.time, core::HmsToTimeOfDay(static_cast<std::uint8_t>(c.hour), 0, 0))
        << c.city << " on " << c.month << "/15/" << c.year;
    EXPECT_EQ(zoned.date, core::TheClockState().GmtDate) << c.city << " " << c.year;
  }
}

TEST_F(CityTimeTest, TheDateRollsWithTheRealOffset) {
  // 23:30 UTC on 30 June: Tokyo is already at 8:30 on 1 July; Honolulu at
  // 13:30 on 30 June; 00:30 UTC on 1 July is still 30 June in New York.
  SetGreenwich(30, 6, 2026, 23, true);
  core::TheClockState().GmtTime += 30 * 60;
  const core::DayNumber june30 = core::TheClockState().GmtDate;
  EXPECT_EQ(CityTimeAndDate(City("Tokyo,  ")).date, june30 + 1);
  EXPECT_EQ(CityTimeAndDate(City("Tokyo,  ")).time, core::HmsToTimeOfDay(8, 30, 0));
  EXPECT_EQ(CityTimeAndDate(City("Honolulu,  ")).date, june30);
  SetGreenwich(1, 7, 2026, 0, true);
  EXPECT_EQ(CityTimeAndDate(City("New York,  ")).date, june30);
  EXPECT_EQ(CityTimeAndDate(City("New York,  ")).time, core::HmsToTimeOfDay(20, 0, 0));
}

TEST_F(CityTimeTest, EveryCityHasAZoneTheDatabaseKnows) {
  for (const CityRecord& city : TheCityTable()) {
    const char* zone = CityZoneName(city.Name());
    ASSERT_NE(zone, nullptr) << city.Name();
    EXPECT_TRUE(kernel::ZoneUtcOffsetMinutes(zone, {2026, 1, 15, 12, 0, 0, 0}).has_value())
        << city.Name() << zone;
  }
  EXPECT_STREQ(CityZoneName("beijing,  "), "Asia/Shanghai") << "names compare as the table's";
  EXPECT_EQ(CityZoneName("Atlantis,  "), nullptr);
}

TEST_F(CityTimeTest, FixedOffsetsWhenOffOrWithoutAZone) {
  // Off: London at its fixed offset 0 in July, whatever its clocks say.
  SetGreenwich(1, 7, 2026, 12, false);
  EXPECT_EQ(CityTimeAndDate(City("London,  ")).time, core::HmsToTimeOfDay(12, 0, 0));
  EXPECT_EQ(CityTimeAndDate(City("New York,  ")).time, core::HmsToTimeOfDay(7, 0, 0));
  // On, for a city the zone table does not know: its own fixed offset.
  SetGreenwich(1, 7, 2026, 12, true);
  const CityRecord unknown("Atlantis,  ", -3, 17, false, 0.5, 0.5);
  EXPECT_EQ(CityTimeAndDate(unknown).time, core::HmsToTimeOfDay(9, 0, 0));
}

}  // namespace
}  // namespace data
