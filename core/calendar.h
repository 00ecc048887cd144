// Calendar arithmetic on day numbers: a date is the count of days since
// 1 January 1600 (Gregorian), so the next day is an addition and the weekday
// a remainder. Dates travel as day, month, year in that order; bad dates
// travel as marker values (-1, weekday 7), never as errors. Integer
// arithmetic only; every division truncates toward zero.
#pragma once

#include <cstdint>

namespace core {

// Days since 1 January 1600: 0 to 876581 (31 December 3999) for a valid date.
using DayNumber = std::int32_t;
// 0 = Sunday to 6 = Saturday; kNoWeekday for a bad date.
using Weekday = std::uint8_t;

inline constexpr DayNumber kNoDayNumber = -1;
inline constexpr Weekday kNoWeekday = 7;
inline constexpr DayNumber kLastDayNumber = 876581;
inline constexpr std::int16_t kFirstYear = 1600;
inline constexpr std::int16_t kLastYear = 3999;

// The two-digit rule: a year whose bits, read as unsigned, are below 100 is
// 1900 + year. There is no century pivot; a negative year is left alone and
// later fails validation.
constexpr std::int16_t ExpandYear(std::int16_t year) noexcept {
  return static_cast<std::uint16_t>(year) < 100 ? static_cast<std::int16_t>(year + 1900) : year;
}

// Gregorian leap years with the 4000 rule on top; no two-digit expansion.
constexpr bool IsLeapYear(std::int16_t year) noexcept {
  return year % 4 == 0 && year % 4000 != 0 && (year % 100 != 0 || year % 400 == 0);
}

// 28 to 31, or 0 for a month outside 1 to 12. The year is expanded.
constexpr std::int16_t DaysInMonth(std::int16_t month, std::int16_t year) noexcept {
  year = ExpandYear(year);
  switch (month) {
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    default:
      return 0;
  }
}

// A date from 1 January 1600 to 31 December 3999. The year is expanded.
constexpr bool IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year) noexcept {
  year = ExpandYear(year);
  if (day < 1 || year < kFirstYear || year > kLastYear) return false;
  if (month < 1 || month > 12) return false;
  return day <= DaysInMonth(month, year);
}

namespace detail {

// Valid-range twin of DaysInMonth for the conversion, free of divisions: it
// takes a year already known to lie in 1600..3999, where the 4000 rule
// cannot apply and a multiple of 100 (that is, of 4 and 25) is a multiple of
// 400 exactly when it is one of 16. The multiple-of-25 test multiplies by
// the inverse of 25 modulo 2^32: the product is small exactly for the
// multiples. Equal to DaysInMonth over that range (checked once, in
// calendar.cpp).
constexpr std::uint32_t DaysInMonthOfValidYear(std::uint32_t month, std::uint32_t year) noexcept {
  const bool multipleOf25 = year * 3264175145u <= 0xFFFFFFFFu / 25u;
  const std::uint32_t leap = (year & (multipleOf25 ? 15u : 3u)) == 0;
  // Outside February: 31 for odd months up to July, for even ones from August.
  const std::uint32_t longMonth = (month + (month >> 3)) & 1u;
  return month == 2 ? 28u + leap : 30u + longMonth;
}

// Days from 1 March to the first day of a month counted from March as 3 to
// February as 14: the same values as (153 (m - 3) + 2) div 5, with a division
// by 32 in place of the one by 5.
constexpr std::uint32_t DaysBeforeMarchMonth(std::uint32_t m) noexcept {  // m: 3..14
  return (979u * m - 2919u) / 32u;                                        // 0..337
}

constexpr bool MonthTermMatchesFifths() noexcept {
  for (std::uint32_t m = 3; m <= 14; ++m) {
    if (DaysBeforeMarchMonth(m) != (153u * (m - 3u) + 2u) / 5u) return false;
  }
  return true;
}
static_assert(MonthTermMatchesFifths());

constexpr bool ValidYearTwinsAgree() noexcept {
  for (std::int16_t year = kFirstYear; year <= kLastYear; ++year) {
    for (std::int16_t month = 1; month <= 12; ++month) {
      if (DaysInMonthOfValidYear(static_cast<std::uint32_t>(month),
                                 static_cast<std::uint32_t>(year)) !=
          static_cast<std::uint32_t>(DaysInMonth(month, year))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace detail

// The day number of a date, or kNoDayNumber when IsValidDate fails. The year
// is expanded.
//
// The day count is that of a year starting in March (so the leap day comes
// last), shifted by one 400-year cycle (146097 days) so that January and
// February 1600, which belong to the March year 1599, need no case of their
// own and every intermediate stays unsigned.
constexpr DayNumber DateToDayNumber(std::int16_t day, std::int16_t month,
                                    std::int16_t year) noexcept {
  const auto expanded = static_cast<std::uint32_t>(static_cast<std::uint16_t>(ExpandYear(year)));
  const std::uint32_t y = expanded - 1600u;                        // 0..2399 when valid
  const std::uint32_t m = static_cast<std::uint32_t>(month) - 1u;  // 0..11 when valid
  const std::uint32_t d = static_cast<std::uint32_t>(day) - 1u;    // 0..30 when valid
  if ((y > 2399u) | (m > 11u)) return kNoDayNumber;                // negative years wrap high
  // Every month has a 28th; only the rarer later days need the month length.
  if (d >= 28u && d >= detail::DaysInMonthOfValidYear(m + 1u, expanded)) return kNoDayNumber;
  const std::uint32_t beforeMarch = m < 2u;                     // January, February
  const std::uint32_t marchYear = y + 400u - beforeMarch;       // 399..2799
  const std::uint32_t marchMonth = m + 1u + 12u * beforeMarch;  // 3..14, a multiply, not a jump
  const std::uint32_t centuries = marchYear / 100u;             // 3..27
  // Days before 1 March of the March year: the same as
  // (year mod 100) * 1461 div 4 + (year div 100) * 146097 div 4, with one
  // division by 100 instead of two.
  const std::uint32_t yearDays = 1461u * marchYear / 4u - centuries + centuries / 4u;
  // 59 counts January and February 1600 (1 March 1600 is day 60), and d is
  // one less than the day.
  return static_cast<DayNumber>(yearDays + detail::DaysBeforeMarchMonth(marchMonth) + d + 60u -
                                146097u);
}

// The date of a day number as day, month, year. kNoDayNumber gives 0, 0, 0.
// Numbers below 60 (negative ones included) fall in January or February
// 1600; the rest follow the Gregorian calendar past 3999 as far as
// 4 * (n - 59) fits 32 bits.
constexpr void DayNumberToDate(DayNumber n, std::int16_t& day, std::int16_t& month,
                               std::int16_t& year) noexcept {
  if (n == kNoDayNumber) {
    day = month = year = 0;
    return;
  }
  if (n < 60) {
    year = kFirstYear;
    month = n <= 30 ? 1 : 2;
    day = static_cast<std::int16_t>(n <= 30 ? n + 1 : n - 30);
    return;
  }
  // Counted in quarter days from 1 March 1600, a Gregorian century averages
  // 146097 of them and a year within it 1461, so each step is one division;
  // all values are non-negative here.
  const std::uint32_t t = 4u * static_cast<std::uint32_t>(n - 59) - 1u;
  const std::uint32_t centuries = t / 146097u;
  const std::uint32_t q = 4u * ((t % 146097u) / 4u) + 3u;       // quarter days into the century
  const std::uint32_t yearOfCentury = q / 1461u;                // 0..99
  const std::uint32_t r = 5u * (((q % 1461u) + 4u) / 4u) - 3u;  // fifths of days since 1 March
  const std::uint32_t marchMonth = r / 153u;                    // 0 = March .. 11 = February
  const std::uint32_t marchYear = 100u * centuries + yearOfCentury;
  const std::uint32_t afterDecember = marchMonth >= 10u;
  day = static_cast<std::int16_t>((r % 153u + 5u) / 5u);
  month = static_cast<std::int16_t>(afterDecember ? marchMonth - 9u : marchMonth + 3u);
  year = static_cast<std::int16_t>(marchYear + afterDecember + 1600u);
}

// Shifts a day number by whole months and years, then by days. A day of the
// month above 28 is not cut to the end of a shorter month: the days beyond
// the 28th are carried and added back at the end, so 31 January 2001 plus one
// month is 3 March 2001. Gives kNoDayNumber when the shifted month lands
// outside 1600..3999 (kNoDayNumber itself included); the days are added
// after that check, so the result may pass 31 December 3999.
constexpr DayNumber AddToDayNumber(DayNumber n, std::int16_t days, std::int16_t months,
                                   std::int16_t years) noexcept {
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  DayNumberToDate(n, day, month, year);
  const std::int32_t excess = day > 28 ? day - 28 : 0;
  if (excess > 0) day = 28;
  std::int32_t newYear = year + years + months / 12;  // 16-bit values, as in the date
  std::int32_t newMonth = month + months % 12;
  if (newMonth < 1) {
    newMonth += 12;
    --newYear;
  } else if (newMonth > 12) {
    newMonth -= 12;
    ++newYear;
  }
  const DayNumber shifted =
      DateToDayNumber(day, static_cast<std::int16_t>(newMonth), static_cast<std::int16_t>(newYear));
  if (shifted == kNoDayNumber) return kNoDayNumber;
  return shifted + days + excess;
}

// (n + 6) mod 7, since day 0 was a Saturday; kNoWeekday for kNoDayNumber.
// Numbers below -6 have a negative remainder, which the 8-bit result wraps;
// no valid date gives one.
constexpr Weekday WeekdayOfDayNumber(DayNumber n) noexcept {
  return n == kNoDayNumber ? kNoWeekday : static_cast<Weekday>((std::int64_t{n} + 6) % 7);
}

constexpr Weekday WeekdayOfDate(std::int16_t day, std::int16_t month, std::int16_t year) noexcept {
  return WeekdayOfDayNumber(DateToDayNumber(day, month, year));
}

// Today's local date, from the machine's clock source.
DayNumber CurrentDayNumber();

static_assert(DateToDayNumber(1, 1, 1600) == 0);
static_assert(DateToDayNumber(1, 3, 1600) == 60);
static_assert(DateToDayNumber(1, 1, 2000) == 146097);
static_assert(DateToDayNumber(31, 12, 3999) == kLastDayNumber);
static_assert(WeekdayOfDayNumber(0) == 6 && WeekdayOfDayNumber(146097) == 6);

}  // namespace core
