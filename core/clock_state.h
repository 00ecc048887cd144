// The process-wide clock values: local date and time as last read, the
// Greenwich date and time derived from them through LocalZone, and the rule
// that gives any zone's time and date from Greenwich time. Only
// UpdateClockState (and the start-up InitialiseClockState) change the
// values, so every reader between two updates sees the same second.
#pragma once

#include <cstdint>

#include "core/calendar.h"
#include "core/time_of_day.h"

namespace core {

// Hours added to the local time to obtain Greenwich time: positive west of
// Greenwich, -12 to 11 for the 24 zones. A hand-edited settings file may
// hold any other value; it is added all the same (the hours modulo 24, and
// the date moved by one day at most). 8 is United States Pacific time.
inline constexpr std::int16_t kDefaultLocalZone = 8;

struct ClockState {
  DayNumber Today = 0;  // local date at the last update
  TimeOfDay Now = 0;    // local time at the last update
  DayNumber GmtDate = 0;
  TimeOfDay GmtTime = 0;
  std::int16_t LocalZone = kDefaultLocalZone;
  // TELRA.INI's RealTime=1: GmtDate and GmtTime are the machine's real UTC
  // instead of the local time plus LocalZone, and each city shows its own
  // place's time (data/city_time.h).
  bool RealTime = false;
};

// The one instance. LocalZone is written by whoever reads the settings and by
// the setup dialog; the rest only by the two operations below.
ClockState& TheClockState();

// The values the main window starts with: Now, then Today, from the clock;
// GmtDate = Today; GmtTime 0, LocalZone at its default and RealTime off.
void InitialiseClockState();

// Reads the local time, then the local date, and derives GmtTime and GmtDate
// through LocalZone, rolling the date when the shift passes midnight; with
// RealTime they are read from the clock's UTC instead.
void UpdateClockState();

// A time and date moved by whole hours; the date rolls by one day when the
// shift passes midnight. A positive shift adds, any other subtracts its
// magnitude; the hour arguments are 8 bits wide, as in AddToTimeOfDay.
struct ZonedTime {
  TimeOfDay time;
  DayNumber date;
};

constexpr ZonedTime ShiftByHours(TimeOfDay time, DayNumber date, std::int16_t hours) noexcept {
  if (hours > 0) {
    const TimeOfDay shifted = AddToTimeOfDay(time, static_cast<std::uint8_t>(hours), 0, 0);
    return {shifted, shifted < time ? AddToDayNumber(date, 1, 0, 0) : date};
  }
  const TimeOfDay shifted = SubtractFromTimeOfDay(time, static_cast<std::uint8_t>(-hours), 0, 0);
  return {shifted, shifted > time ? AddToDayNumber(date, -1, 0, 0) : date};
}

// A time and date moved by minutes, as a place's clocks stand from UTC
// (tz offsets need not be whole hours); the date rolls by one day at most
// for offsets within a day.
constexpr ZonedTime ShiftByMinutes(TimeOfDay time, DayNumber date, int minutes) noexcept {
  std::int32_t shifted = time + minutes * 60;
  std::int16_t days = 0;
  if (shifted >= kSecondsPerDay) {
    shifted -= kSecondsPerDay;
    days = 1;
  } else if (shifted < 0) {
    shifted += kSecondsPerDay;
    days = -1;
  }
  return {shifted, days == 0 ? date : AddToDayNumber(date, days, 0, 0)};
}

// The time and date of the zone whose clocks read GmtTime plus offset hours,
// from the current ClockState; changes nothing.
void ZoneTimeAndDate(std::int16_t offset, TimeOfDay& time, DayNumber& date);

static_assert(ShiftByHours(HmsToTimeOfDay(12, 0, 0), 100, 12).time == 0);
static_assert(ShiftByHours(HmsToTimeOfDay(12, 0, 0), 100, 12).date == 101);
static_assert(ShiftByHours(HmsToTimeOfDay(10, 59, 59), 100, -11).date == 99);
static_assert(ShiftByMinutes(HmsToTimeOfDay(23, 0, 0), 100, 90).time == HmsToTimeOfDay(0, 30, 0));
static_assert(ShiftByMinutes(HmsToTimeOfDay(23, 0, 0), 100, 90).date == 101);
static_assert(ShiftByMinutes(HmsToTimeOfDay(0, 15, 0), 100, -30).date == 99);

}  // namespace core
