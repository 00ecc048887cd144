// The caption read back into a date and time and set against the clock,
// with the calendar of the standard library rather than the program's own.
#include "tests/soak/caption_clock.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace soak {
namespace {

constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
// The tick runs once a second, so the caption may lag the clock by up to a
// second, and by one more when a wait ends right before a tick falls due.
constexpr long long kMostBehindSeconds = 2;

long long SecondsOf(std::chrono::year_month_day date, int hour, int minute, int second) {
  const auto days = std::chrono::sys_days(date).time_since_epoch().count();
  return static_cast<long long>(days) * 86400 + hour * 3600LL + minute * 60LL + second;
}

}  // namespace

std::optional<std::string> CaptionMismatch(const std::string& caption,
                                           const kernel::LocalDateTime& now) {
  const auto dash = caption.find(" - ");
  if (dash == std::string::npos) return "no weekday, date and time in the caption";
  char weekday[16] = {};
  unsigned month = 0;
  unsigned day = 0;
  int yy = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  char half[3] = {};
  if (std::sscanf(caption.c_str() + dash + 3, "%15[A-Za-z], %u/%u/%d %d:%d:%d%2s", weekday, &month,
                  &day, &yy, &hour, &minute, &second, half) != 8) {
    return "the caption does not read as a weekday, date and time";
  }
  // The two-digit year is the clock's year, or the year before it for a
  // caption written just before the clock passed new year.
  int year = now.year - now.year % 100 + yy;
  if (year > now.year) year -= 100;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  if (!date.ok() || hour < 1 || hour > 12 || minute > 59 || second > 59)
    return "the caption's date or time is not valid";
  const std::string ampm = half;
  if (ampm != "AM" && ampm != "PM") return "the caption's time has no AM or PM";
  const int hour24 = hour % 12 + (ampm == "PM" ? 12 : 0);
  const unsigned weekdayIndex = std::chrono::weekday(std::chrono::sys_days(date)).c_encoding();
  if (std::string(weekday) != kWeekdays[weekdayIndex])
    return "the caption's weekday does not go with its date";

  const std::chrono::year_month_day today{std::chrono::year(now.year),
                                          std::chrono::month(now.month), std::chrono::day(now.day)};
  const long long behind =
      SecondsOf(today, now.hour, now.minute, now.second) - SecondsOf(date, hour24, minute, second);
  if (behind < 0) return "the caption is ahead of the clock";
  if (behind > kMostBehindSeconds)
    return "the caption is " + std::to_string(behind) + " s behind the clock";
  return std::nullopt;
}

}  // namespace soak
