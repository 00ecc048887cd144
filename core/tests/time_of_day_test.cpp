// Time-of-day arithmetic as tables of cases, with the wrap at midnight and
// the property the zone code relies on: a result smaller (for an addition)
// or greater (for a subtraction) than the start means midnight was passed.
#include "core/time_of_day.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/kernel/clock_source.h"

namespace core {
namespace {

struct Hms {
  std::uint8_t hour, minute, second;
};

TEST(TimeOfDayTest, HmsToTimeOfDayReducesHoursAndCarriesMinutes) {
  struct Case {
    Hms hms;
    TimeOfDay expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0},          {{23, 59, 59}, 86399}, {{24, 0, 0}, 0},
      {{25, 0, 0}, 3600},      {{0, 90, 0}, 5400},    {{255, 0, 0}, 54000},
      {{23, 255, 255}, 11955}, {{0, 0, 255}, 255},    {{12, 34, 56}, 45296},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HmsToTimeOfDay(c.hms.hour, c.hms.minute, c.hms.second), c.expected)
        << int{c.hms.hour} << ":" << int{c.hms.minute} << ":" << int{c.hms.second};
  }
}

TEST(TimeOfDayTest, TimeOfDayToHmsSplitsEverySecondOfTheDay) {
  for (TimeOfDay t = 0; t < kSecondsPerDay; ++t) {
    Hms hms{};
    TimeOfDayToHms(t, hms.hour, hms.minute, hms.second);
    ASSERT_LT(hms.hour, 24);
    ASSERT_LT(hms.minute, 60);
    ASSERT_LT(hms.second, 60);
    ASSERT_EQ(HmsToTimeOfDay(hms.hour, hms.minute, hms.second), t);
  }
  Hms hms{9, 9, 9};
  TimeOfDayToHms(3661, hms.hour, hms.minute, hms.second);
  EXPECT_EQ(hms.hour, 1);
  EXPECT_EQ(hms.minute, 1);
  EXPECT_EQ(hms.second, 1);
  TimeOfDayToHms(kNoTime, hms.hour, hms.minute, hms.second);
  EXPECT_EQ(hms.hour, 0);
  EXPECT_EQ(hms.minute, 0);
  EXPECT_EQ(hms.second, 0);
}

TEST(TimeOfDayTest, AddAndSubtractWrapAtMidnight) {
  enum class Op { Add, Subtract };
  struct Case {
    Op op;
    TimeOfDay t;
    Hms by;
    TimeOfDay expected;
  };
  const Case cases[] = {
      {Op::Add, 86399, {0, 0, 1}, 0},          {Op::Add, 82800, {2, 0, 0}, 3600},
      {Op::Add, 45296, {0, 0, 0}, 45296},      {Op::Add, 0, {23, 59, 59}, 86399},
      {Op::Add, 86399, {23, 255, 255}, 11954},  // the sum is reduced by a day
      {Op::Add, 43200, {36, 0, 0}, 0},          // 36 hours count as 12
      {Op::Subtract, 0, {0, 0, 1}, 86399},     {Op::Subtract, 3600, {2, 0, 0}, 82800},
      {Op::Subtract, 3600, {26, 0, 0}, 82800},  // hours first reduced to 2
      {Op::Subtract, 45296, {0, 0, 0}, 45296}, {Op::Subtract, 86399, {23, 59, 59}, 0},
      {Op::Subtract, 0, {12, 0, 0}, 43200},
  };
  for (const Case& c : cases) {
    const TimeOfDay result = c.op == Op::Add
                                 ? AddToTimeOfDay(c.t, c.by.hour, c.by.minute, c.by.second)
                                 : SubtractFromTimeOfDay(c.t, c.by.hour, c.by.minute, c.by.second);
    EXPECT_EQ(result, c.expected) << (c.op == Op::Add ? "add " : "subtract ") << int{c.by.hour}
                                  << ":" << int{c.by.minute} << ":" << int{c.by.second} << " at "
                                  << c.t;
  }
}

TEST(TimeOfDayTest, WholeHourShiftsWrapExactlyWhenTheyPassMidnight) {
  for (TimeOfDay t = 0; t < kSecondsPerDay; t += 59) {
    for (std::uint8_t hours = 0; hours <= 12; ++hours) {
      const TimeOfDay added = AddToTimeOfDay(t, hours, 0, 0);
      const TimeOfDay subtracted = SubtractFromTimeOfDay(t, hours, 0, 0);
      const bool addPasses = t + 3600 * hours >= kSecondsPerDay;
      const bool subtractPasses = t - 3600 * hours < 0;
      ASSERT_EQ(added < t, addPasses) << t << " + " << int{hours} << "h";
      ASSERT_EQ(subtracted > t, subtractPasses) << t << " - " << int{hours} << "h";
      ASSERT_GE(added, 0);
      ASSERT_LT(subtracted, kSecondsPerDay);
    }
  }
}

TEST(TimeOfDayTest, CurrentTimeOfDayDropsTheHundredths) {
  kernel::ManualClockSource clock({2000, 6, 15, 12, 34, 56, 78});
  const kernel::ScopedClock installed(clock);
  EXPECT_EQ(CurrentTimeOfDay(), 45296);
}

}  // namespace
}  // namespace core
