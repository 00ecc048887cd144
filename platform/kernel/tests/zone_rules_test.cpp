// Zone offsets from the system's tz database: daylight saving on and off
// on both sides of the equator, a zone that dropped it, the moment of a
// change, the years after the zone files' list of transitions, and names
// that are no zone of the database.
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
      // Past the transitions the zone files list (to 2037), by the rule at
      // their end: London's changes of 2100 at 01:00 UTC on the last Sundays
      // of March and October, as `TZ=Europe/London date` gives them here.
      {"Europe/London", {2100, 3, 28, 0, 59, 59, 0}, 0},
      {"Europe/London", {2100, 3, 28, 1, 0, 0, 0}, 60},
      {"Europe/London", {2100, 10, 31, 0, 59, 59, 0}, 60},
      {"Europe/London", {2100, 10, 31, 1, 0, 0, 0}, 0},
      {"Australia/Sydney", {2100, 1, 15, 12, 0, 0, 0}, 11 * 60},
      {"Australia/Sydney", {2100, 7, 15, 12, 0, 0, 0}, 10 * 60},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoneUtcOffsetMinutes(c.zone, c.utc), c.minutes)
        << c.zone << " " << c.utc.year << "-" << int{c.utc.month} << "-" << int{c.utc.day};
  }
}

TEST(ZoneRulesTest, OnlyTheDatabasesZonesHaveAnOffset) {
  // Unknown names, and names that would reach a zone by another way than
  // the database's own name: a path, a climb out of the database, the
  // library's prefixed and fixed-offset forms, the process's local zone.
  const char* const names[] = {
      "Atlantis/Poseidonia",
      "",
      "/usr/share/zoneinfo/Europe/London",
      "../zoneinfo/Europe/London",
      "Europe/../Europe/London",
      "file:/usr/share/zoneinfo/Europe/London",
      "libc:localtime",
      "Fixed/UTC+05:00",
      "localtime",
  };
  for (const char* name : names) {
    EXPECT_EQ(ZoneUtcOffsetMinutes(name, {2026, 7, 1, 12, 0, 0, 0}), std::nullopt) << name;
  }
  EXPECT_EQ(ZoneUtcOffsetMinutes(nullptr, {2026, 7, 1, 12, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(ZoneUtcOffsetMinutes("Etc/GMT+5", {2026, 7, 1, 12, 0, 0, 0}), -5 * 60)
      << "the database's own names may hold '+'";
}

}  // namespace
}  // namespace kernel
