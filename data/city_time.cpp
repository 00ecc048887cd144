// The city's offset: the record's whole hours, or the minutes its zone's
// rules give at the current Greenwich time.
#include "data/city_time.h"

#include <cstdint>
#include <optional>

#include "data/city_zones.h"
#include "platform/kernel/zone_rules.h"

namespace data {

namespace {

kernel::LocalDateTime GreenwichNow() {
  const core::ClockState& clock = core::TheClockState();
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  core::DayNumberToDate(clock.GmtDate, day, month, year);
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
  core::TimeOfDayToHms(clock.GmtTime, hour, minute, second);
  return {
      year, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day), hour, minute, second,
      0};
}

}  // namespace

core::ZonedTime CityTimeAndDate(const CityRecord& city) {
  const core::ClockState& clock = core::TheClockState();
  std::optional<int> minutes;
  if (clock.RealTime) {
    if (const char* zone = CityZoneName(city.Name())) {
      minutes = kernel::ZoneUtcOffsetMinutes(zone, GreenwichNow());
    }
  }
  if (!minutes) {
    core::ZonedTime zoned{};
    core::ZoneTimeAndDate(city.UtcOffset(), zoned.time, zoned.date);
    return zoned;
  }
  return core::ShiftByMinutes(clock.GmtTime, clock.GmtDate, *minutes);
}

}  // namespace data
