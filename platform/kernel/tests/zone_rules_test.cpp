// Zone offsets from the system's tz database: daylight saving on and off
// on both sides of the equator, a zone that dropped it, the moment of a
// change, and a name the database does not know.
#include "platform/kernel/zone_rules.h"

#include <gtest/gtest.h>

namespace kernel {
namespace {

TEST(ZoneRulesTest, OffsetsFollowEachZonesRules) {
  struct Case {
    const char* zone;
    LocalDateTime utc;
    int minutes;
  };
  const Case cases[] = {
      {"Europe/London", {2026, 7, 1, 12, 0, 0, 0}, 60},
      {"Europe/London", {2026, 1, 15, 12, 0, 0, 0}, 0},
      {"America/New_York", {2026, 7, 1, 12, 0, 0, 0}, -4 * 60},
      {"America/New_York", {2026, 1, 15, 12, 0, 0, 0}, -5 * 60},
      {"Australia/Sydney", {2026, 1, 15, 12, 0, 0, 0}, 11 * 60},
      {"Australia/Sydney", {2026, 7, 1, 12, 0, 0, 0}, 10 * 60},
      {"Australia/Brisbane", {2026, 1, 15, 12, 0, 0, 0}, 10 * 60},
      // No daylight saving in Brazil since 2019; it had it before.
      {"America/Sao_Paulo", {2026, 1, 15, 12, 0, 0, 0}, -3 * 60},
      {"America/Sao_Paulo", {2018, 1, 15, 12, 0, 0, 0}, -2 * 60},
      {"Asia/Kolkata", {2026, 1, 15, 12, 0, 0, 0}, 5 * 60 + 30},
      // London's clocks go forward at 01:00 UTC on 29 March 2026.
      {"Europe/London", {2026, 3, 29, 0, 59, 59, 0}, 0},
      {"Europe/London", {2026, 3, 29, 1, 0, 0, 0}, 60},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoneUtcOffsetMinutes(c.zone, c.utc), c.minutes)
        << c.zone << " " << c.utc.year << "-" << int{c.utc.month} << "-" << int{c.utc.day};
  }
}

TEST(ZoneRulesTest, AnUnknownZoneHasNoOffset) {
  EXPECT_EQ(ZoneUtcOffsetMinutes("Atlantis/Poseidonia", {2026, 7, 1, 12, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(ZoneUtcOffsetMinutes("", {2026, 7, 1, 12, 0, 0, 0}), std::nullopt);
}

}  // namespace
}  // namespace kernel
