// Day numbers against the standard library's calendar over the whole valid
// range, then the rules that the standard calendar does not have: the
// two-digit years, the marker values and the month shifts that carry.
#include "core/calendar.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace core {
namespace {

using namespace std::chrono;

// The reference for the whole file is the standard library's sys_days. Adding days{n} to this
// point gives the date that day number n must stand for, reached without any of the header's own
// arithmetic.
constexpr sys_days kDayZero{year{1600} / January / 1};

// Fields run day, month, year, the argument order of the calendar functions, so {31, 1, 2001} in
// the tables is 31 January 2001.
struct Date {
  std::int16_t day;
  std::int16_t month;
  std::int16_t year;
};

// Turns the three out-parameters into a value. The fields must stay std::int16_t, because
// DayNumberToDate binds references of that type to them.
Date DateOf(DayNumber n) {
  Date date{};
  DayNumberToDate(n, date.day, date.month, date.year);
  return date;
}

// Walking n instead of dates visits each valid date once and needs no month lengths of its own.
// The assertions are ASSERT, so a wrong formula stops at the first bad day rather than reporting
// up to 876582 of them.
TEST(CalendarTest, EveryValidDayMatchesTheStandardCalendar) {
  for (DayNumber n = 0; n <= kLastDayNumber; ++n) {
    const year_month_day expected{kDayZero + days{n}};
    const Date date = DateOf(n);
    ASSERT_EQ(date.year, static_cast<int>(expected.year())) << "day " << n;
    ASSERT_EQ(date.month, static_cast<int>(static_cast<unsigned>(expected.month()))) << "day " << n;
    ASSERT_EQ(date.day, static_cast<int>(static_cast<unsigned>(expected.day()))) << "day " << n;
    ASSERT_TRUE(IsValidDate(date.day, date.month, date.year)) << "day " << n;
    // Closes the round trip from number to date and back, which also proves that no two day
    // numbers share a date.
    ASSERT_EQ(DateToDayNumber(date.day, date.month, date.year), n);
    // c_encoding counts Sunday as 0 to Saturday as 6, like Weekday. The ISO encoding would give 7
    // for Sunday, which is kNoWeekday here.
    ASSERT_EQ(WeekdayOfDayNumber(n), weekday{kDayZero + days{n}}.c_encoding()) << "day " << n;
    ASSERT_EQ(WeekdayOfDate(date.day, date.month, date.year), WeekdayOfDayNumber(n));
  }
}

TEST(CalendarTest, MonthLengthsMatchTheStandardCalendarAndBoundsAreInvalid) {
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    const auto year16 = static_cast<std::int16_t>(y);
    for (unsigned m = 1; m <= 12; ++m) {
      const auto month16 = static_cast<std::int16_t>(m);
      const unsigned lastDay = static_cast<unsigned>((year{y} / month{m} / last).day());
      ASSERT_EQ(DaysInMonth(month16, year16), static_cast<std::int16_t>(lastDay)) << y << "-" << m;
      // Day 0 wraps to a huge unsigned value inside the conversion, so it is the month-length test
      // that turns it away, just as it does the day after the last.
      ASSERT_EQ(DateToDayNumber(0, month16, year16), kNoDayNumber) << y << "-" << m;
      ASSERT_EQ(DateToDayNumber(static_cast<std::int16_t>(lastDay + 1), month16, year16),
                kNoDayNumber)
          << y << "-" << m;
    }
    // The two leap rules agree only because the loop ends at 3999: the standard calendar makes
    // 4000 a leap year and IsLeapYear does not.
    ASSERT_EQ(IsLeapYear(year16), year{y}.is_leap()) << y;
  }
}

// The conversion checks dates its own way, for speed; it must refuse
// exactly what IsValidDate refuses, whatever the fields hold.
TEST(CalendarTest, ConversionRefusesExactlyTheInvalidDates) {
  // Negative years matter because the conversion works on unsigned values: -1 becomes 65535, far
  // above the last year. 4000 and 8000 meet the 4000 rule.
  std::vector<int> years = {-32768, -1600, -1, 32767, 4000, 4001, 8000, 10000};
  for (int y = 0; y < 100; ++y) years.push_back(y);
  // Reaches ten years past each end of the valid range, so both boundaries are crossed with every
  // month and day tried below.
  for (int y = 1590; y <= 4010; ++y) years.push_back(y);
  for (const int y : years) {
    for (int m = -1; m <= 14; ++m) {
      for (int d = -1; d <= 32; ++d) {
        const auto day = static_cast<std::int16_t>(d);
        const auto month = static_cast<std::int16_t>(m);
        const auto year = static_cast<std::int16_t>(y);
        // Compares two yes-or-no answers, so a date wrongly accepted fails just as one wrongly
        // refused does. The number itself is not checked here.
        ASSERT_EQ(DateToDayNumber(day, month, year) != kNoDayNumber, IsValidDate(day, month, year))
            << d << "." << m << "." << y;
      }
    }
  }
  // Field values far beyond the loops: the day reaches the month-length test as 32766, and the
  // negative month wraps to far more than 11.
  EXPECT_EQ(DateToDayNumber(32767, 1, 2000), kNoDayNumber);
  EXPECT_EQ(DateToDayNumber(1, -32768, 2000), kNoDayNumber);
}

TEST(CalendarTest, AnchorsConvertBothWays) {
  struct Case {
    Date date;
    DayNumber n;
  };
  // The pairs 30 and 31, 59 and 60 sit on either side of the branches that DayNumberToDate takes
  // for early 1600. 366 shows that 1600 is a leap year, and 146097 is one full 400-year cycle.
  const Case cases[] = {
      {{1, 1, 1600}, 0},  {{31, 1, 1600}, 30}, {{1, 2, 1600}, 31},     {{29, 2, 1600}, 59},
      {{1, 3, 1600}, 60}, {{1, 1, 1601}, 366}, {{1, 1, 2000}, 146097}, {{31, 12, 3999}, 876581},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateToDayNumber(c.date.day, c.date.month, c.date.year), c.n);
    const Date back = DateOf(c.n);
    EXPECT_EQ(back.day, c.date.day);
    EXPECT_EQ(back.month, c.date.month);
    EXPECT_EQ(back.year, c.date.year);
  }
}

TEST(CalendarTest, InvalidDatesGiveTheMarker) {
  // 1700 and 1900 divide by 100 but not by 400; 31 December 1599 and 1 January 4000 lie one day
  // outside the range; 100 is the first year that is not expanded to 19xx.
  const Date invalid[] = {
      {29, 2, 1700}, {29, 2, 1900}, {31, 12, 1599}, {1, 1, 4000}, {31, 4, 2000}, {0, 6, 2000},
      {1, 0, 2000},  {1, 13, 2000}, {1, 1, 100},    {1, 1, -5},   {-3, 1, 2000}, {32, 1, 2000},
  };
  for (const Date& d : invalid) {
    EXPECT_FALSE(IsValidDate(d.day, d.month, d.year)) << d.day << "." << d.month << "." << d.year;
    EXPECT_EQ(DateToDayNumber(d.day, d.month, d.year), kNoDayNumber);
    EXPECT_EQ(WeekdayOfDate(d.day, d.month, d.year), kNoWeekday);
  }
  EXPECT_TRUE(IsValidDate(29, 2, 1600));
  EXPECT_TRUE(IsValidDate(29, 2, 2000));
}

TEST(CalendarTest, TwoDigitYearsAreTheNineteenHundreds) {
  EXPECT_EQ(ExpandYear(95), 1995);
  EXPECT_EQ(ExpandYear(0), 1900);
  EXPECT_EQ(ExpandYear(99), 1999);
  EXPECT_EQ(ExpandYear(100), 100);
  // Read as unsigned 16 bits, -1 is 65535, not below 100, so it stays negative and fails
  // validation later.
  EXPECT_EQ(ExpandYear(-1), -1);
  EXPECT_EQ(DateToDayNumber(16, 3, 95), DateToDayNumber(16, 3, 1995));
  EXPECT_TRUE(IsValidDate(29, 2, 96));
  EXPECT_FALSE(IsValidDate(29, 2, 0));  // 1900
  EXPECT_EQ(DaysInMonth(2, 0), 28);
  EXPECT_EQ(DaysInMonth(13, 2000), 0);
  EXPECT_EQ(DaysInMonth(0, 2000), 0);
  // The 4000 rule, outside the valid range.
  EXPECT_FALSE(IsLeapYear(4000));
  // IsLeapYear does not expand its argument, so this is year 0, a multiple of 4000, and not 1900.
  EXPECT_FALSE(IsLeapYear(0));
  EXPECT_EQ(DaysInMonth(2, 4000), 28);
}

TEST(CalendarTest, MarkersAndNumbersOutsideTheRange) {
  EXPECT_EQ(WeekdayOfDayNumber(kNoDayNumber), kNoWeekday);
  const Date none = DateOf(kNoDayNumber);
  EXPECT_EQ(none.day, 0);
  EXPECT_EQ(none.month, 0);
  EXPECT_EQ(none.year, 0);
  // DayNumberToDate has no upper limit at 3999, yet DateToDayNumber refuses the date it gives
  // here, so the round trip holds only inside the range.
  const Date past = DateOf(kLastDayNumber + 1);
  EXPECT_EQ(past.day, 1);
  EXPECT_EQ(past.month, 1);
  EXPECT_EQ(past.year, 4000);
  // Below -1 the date stays in January 1600 with a day that is out of range.
  const Date before = DateOf(-5);
  // Below 60 the day is simply n + 1 in January, so -5 gives -4.
  EXPECT_EQ(before.day, -4);
  EXPECT_EQ(before.month, 1);
  EXPECT_EQ(before.year, 1600);
}

TEST(CalendarTest, AddToDayNumberCarriesDaysPastTheTwentyEighth) {
  struct Case {
    Date from;
    std::int16_t days, months, years;
    DayNumber expected;
  };
  // 31 January 2000 plus a month becomes 28 February with 3 days carried, which is 2 March because
  // that February has 29 days. Going back 13 months from January 1601 splits into one year and one
  // month: month 0 of 1600 becomes December 1599, which is refused.
  const Case cases[] = {
      {{31, 1, 2001}, 0, 1, 0, DateToDayNumber(3, 3, 2001)},
      {{31, 1, 2000}, 0, 1, 0, DateToDayNumber(2, 3, 2000)},
      {{31, 3, 2001}, 0, -1, 0, DateToDayNumber(3, 3, 2001)},
      {{29, 2, 2000}, 0, 0, 1, DateToDayNumber(1, 3, 2001)},
      {{15, 1, 1601}, 0, -13, 0, kNoDayNumber},
      {{15, 1, 1601}, 0, -12, 0, DateToDayNumber(15, 1, 1600)},
      {{15, 6, 2000}, 0, 12, 0, DateToDayNumber(15, 6, 2001)},
      {{15, 6, 2000}, 0, 0, 1, DateToDayNumber(15, 6, 2001)},
      {{15, 11, 2000}, 0, 3, 0, DateToDayNumber(15, 2, 2001)},
      {{15, 2, 2000}, 0, -3, 0, DateToDayNumber(15, 11, 1999)},
      {{15, 6, 2000}, 0, 25, 0, DateToDayNumber(15, 7, 2002)},
      {{15, 6, 2000}, 0, -30, 0, DateToDayNumber(15, 12, 1997)},
      {{31, 12, 2000}, 1, 0, 0, DateToDayNumber(1, 1, 2001)},
      {{1, 3, 2000}, -1, 0, 0, DateToDayNumber(29, 2, 2000)},
      {{31, 12, 3999}, 1, 0, 0, kLastDayNumber + 1},
      {{31, 12, 3999}, 0, 1, 0, kNoDayNumber},
      {{1, 1, 1600}, -1, 0, 0, -1},  // one day before day 0 is the marker value itself
      // A shifted year of 0 to 99 is read as 1900 to 1999.
      {{1, 1, 2000}, 0, 0, -1950, DateToDayNumber(1, 1, 1950)},
  };
  for (const Case& c : cases) {
    const DayNumber from = DateToDayNumber(c.from.day, c.from.month, c.from.year);
    EXPECT_EQ(AddToDayNumber(from, c.days, c.months, c.years), c.expected)
        << c.from.day << "." << c.from.month << "." << c.from.year << " + " << c.days << "d "
        << c.months << "m " << c.years << "y";
  }
  // The marker decodes to 0, 0, 0; month 0 then becomes December of year -1, which the conversion
  // refuses before the extra day is added.
  EXPECT_EQ(AddToDayNumber(kNoDayNumber, 1, 0, 0), kNoDayNumber);
}

// The 1461 days include 29 February 1996, where both forms must carry one day to 1 March 1997.
// Whole years given as months leave a remainder of 0, also for -24, since division truncates
// toward zero.
TEST(CalendarTest, TwelveMonthsIsOneYearOnEveryDayOfALeapCycle) {
  const DayNumber first = DateToDayNumber(1, 1, 1996);
  const DayNumber last = DateToDayNumber(31, 12, 1999);
  for (DayNumber n = first; n <= last; ++n) {
    ASSERT_EQ(AddToDayNumber(n, 0, 12, 0), AddToDayNumber(n, 0, 0, 1)) << "day " << n;
    ASSERT_EQ(AddToDayNumber(n, 0, -24, 0), AddToDayNumber(n, 0, 0, -2)) << "day " << n;
  }
}

}  // namespace
}  // namespace core
