// Time-of-day arithmetic on seconds since midnight, wrapping at one day.
// Times travel as hour, minute, second in that order; minutes and seconds
// need not be below 60 (they carry), hours are taken modulo 24. Integer
// arithmetic only; division truncates toward zero.
#pragma once

#include <cstdint>

namespace core {

// Seconds since midnight, 0 to 86399; kNoTime marks the absence of a time.
using TimeOfDay = std::int32_t;

inline constexpr TimeOfDay kNoTime = -1;
inline constexpr TimeOfDay kSecondsPerDay = 86400;

constexpr TimeOfDay HmsToTimeOfDay(std::uint8_t hour, std::uint8_t minute,
                                   std::uint8_t second) noexcept {
  const std::int32_t total = 3600 * (hour % 24) + 60 * minute + second;  // below 2 * 86400
  return total % kSecondsPerDay;
}

// kNoTime gives 0, 0, 0; times of 0 to 86399 give hours 0 to 23 and minutes
// and seconds 0 to 59.
constexpr void TimeOfDayToHms(TimeOfDay t, std::uint8_t& hour, std::uint8_t& minute,
                              std::uint8_t& second) noexcept {
  if (t == kNoTime) {
    hour = minute = second = 0;
    return;
  }
  const std::int32_t hours = t / 3600;
  const std::int32_t minutes = (t - 3600 * hours) / 60;
  hour = static_cast<std::uint8_t>(hours);
  minute = static_cast<std::uint8_t>(minutes);
  second = static_cast<std::uint8_t>(t - 3600 * hours - 60 * minutes);
}

// Reduces the sum modulo one day, so for t in 0 to 86399 the addition wrapped
// past midnight exactly when the result is smaller than t.
constexpr TimeOfDay AddToTimeOfDay(TimeOfDay t, std::uint8_t hours, std::uint8_t minutes,
                                   std::uint8_t seconds) noexcept {
  return (t + HmsToTimeOfDay(hours, minutes, seconds)) % kSecondsPerDay;
}

// Adds back at most one day, so for t in 0 to 86399 the subtraction wrapped
// past midnight exactly when the result is greater than t.
constexpr TimeOfDay SubtractFromTimeOfDay(TimeOfDay t, std::uint8_t hours, std::uint8_t minutes,
                                          std::uint8_t seconds) noexcept {
  const TimeOfDay r = t - HmsToTimeOfDay(hours, minutes, seconds);
  return r < 0 ? r + kSecondsPerDay : r;
}

// The local time now, from the machine's clock source; hundredths are dropped.
TimeOfDay CurrentTimeOfDay();

static_assert(HmsToTimeOfDay(23, 59, 59) == kSecondsPerDay - 1);
static_assert(HmsToTimeOfDay(23, 255, 255) == 11955);
static_assert(AddToTimeOfDay(kSecondsPerDay - 1, 0, 0, 1) == 0);
static_assert(SubtractFromTimeOfDay(0, 0, 0, 1) == kSecondsPerDay - 1);

}  // namespace core
