// The manual clock moves its calendar and its counter together, across the
// ends of days, months and years and the counter's 32-bit wrap; the system
// clock gives a sane local time; the manual one gives UTC beside it by its
// offset; the host's offset follows TZ; CurrentClock follows what is
// installed.
#include "platform/kernel/clock_source.h"

#include <cstdint>
#include <ctime>

#include <gtest/gtest.h>

#include "testing/files/scoped_environment.h"

namespace kernel {
namespace {

constexpr std::uint32_t kSecond = 1000;
constexpr std::uint32_t kDay = 86'400'000;

TEST(ManualClockSourceTest, AdvanceCrossesDayMonthAndYearEnds) {
  struct Case {
    LocalDateTime start;
    std::uint32_t advance;
    LocalDateTime expected;
  };
  const Case cases[] = {
      {{2001, 3, 16, 23, 59, 59, 99}, 10, {2001, 3, 17, 0, 0, 0, 0}},
      {{2001, 4, 30, 23, 59, 59, 50}, 500, {2001, 5, 1, 0, 0, 0, 0}},
      {{2000, 2, 28, 23, 59, 59, 0}, kSecond, {2000, 2, 29, 0, 0, 0, 0}},
      {{2000, 2, 29, 12, 0, 0, 0}, kDay, {2000, 3, 1, 12, 0, 0, 0}},
      {{1900, 2, 28, 12, 0, 0, 0}, kDay, {1900, 3, 1, 12, 0, 0, 0}},
      {{1999, 12, 31, 23, 59, 59, 99}, 10, {2000, 1, 1, 0, 0, 0, 0}},
      {{3999, 12, 31, 23, 0, 0, 0}, 3600 * kSecond, {4000, 1, 1, 0, 0, 0, 0}},
      {{2001, 6, 1, 10, 20, 30, 40}, 9, {2001, 6, 1, 10, 20, 30, 40}},  // below a hundredth
  };
  for (const Case& c : cases) {
    ManualClockSource clock(c.start);
    clock.Advance(c.advance);
    EXPECT_EQ(clock.LocalNow(), c.expected) << c.start.year << "-" << int{c.start.month} << "-"
                                            << int{c.start.day} << " + " << c.advance << " ms";
  }
}

TEST(ManualClockSourceTest, SmallStepsAddUpAcrossALeapDay) {
  ManualClockSource clock({2000, 2, 28, 0, 0, 0, 0});
  for (int i = 0; i < 2 * 24 * 60; ++i) clock.Advance(60 * kSecond);
  EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2000, 3, 1, 0, 0, 0, 0}));
  EXPECT_EQ(clock.Milliseconds(), 2 * kDay);
}

TEST(ManualClockSourceTest, CounterWrapsAtTwoToTheThirtyTwoWhileTheCalendarGoesOn) {
  ManualClockSource clock({2000, 1, 1, 0, 0, 0, 0}, 0xFFFF'FFF0u);
  clock.Advance(0x20);
  EXPECT_EQ(clock.Milliseconds(), 0x10u);
  EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2000, 1, 1, 0, 0, 0, 3}));
  // A full turn of the counter is about 49.7 days of calendar.
  ManualClockSource turning({2000, 1, 1, 0, 0, 0, 0}, 5);
  turning.Advance(0xFFFF'FFFFu);
  turning.Advance(1);
  EXPECT_EQ(turning.Milliseconds(), 5u);
  EXPECT_EQ(turning.LocalNow(), (LocalDateTime{2000, 2, 19, 17, 2, 47, 29}));
}

TEST(ManualClockSourceTest, SetLocalTimeKeepsTheCounterAndCarriesOutOfRangeFields) {
  ManualClockSource clock({2000, 1, 1, 0, 0, 0, 0}, 1234);
  clock.SetLocalTime({2001, 2, 30, 24, 0, 0, 0});
  EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2001, 3, 3, 0, 0, 0, 0}));
  EXPECT_EQ(clock.Milliseconds(), 1234u);
  clock.SetLocalTime({1600, 1, 1, 0, 0, 0, 0});
  EXPECT_EQ(clock.LocalNow(), (LocalDateTime{1600, 1, 1, 0, 0, 0, 0}));
}

TEST(ManualClockSourceTest, UtcIsTheLocalTimeLessTheOffsetAcrossDayEnds) {
  struct Case {
    LocalDateTime local;
    int offsetMinutes;
    LocalDateTime utc;
  };
  const Case cases[] = {
      {{2026, 7, 1, 12, 0, 0, 0}, 0, {2026, 7, 1, 12, 0, 0, 0}},
      {{2026, 7, 1, 1, 30, 0, 0}, 120, {2026, 6, 30, 23, 30, 0, 0}},
      {{2026, 12, 31, 20, 0, 0, 0}, -5 * 60, {2027, 1, 1, 1, 0, 0, 0}},
      {{2026, 1, 15, 0, 15, 0, 0}, 5 * 60 + 30, {2026, 1, 14, 18, 45, 0, 0}},
  };
  for (const Case& c : cases) {
    ManualClockSource clock(c.local);
    clock.SetUtcOffsetMinutes(c.offsetMinutes);
    EXPECT_EQ(clock.UtcNow(), c.utc) << c.offsetMinutes;
    clock.Advance(kDay);
    EXPECT_EQ(clock.UtcNow().hour, c.utc.hour) << "a day on, at the same hour";
    EXPECT_NE(clock.UtcNow().day, c.utc.day);
    clock.SetLocalTime(c.local);
    EXPECT_EQ(clock.UtcNow(), c.utc) << "setting the local time keeps the offset";
  }
}

TEST(SystemClockSourceTest, LocalTimeIsInRangeAndTheCounterDoesNotGoBack) {
  const SystemClockSource clock;
  const LocalDateTime now = clock.LocalNow();
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
  EXPECT_LE(now.minute, 59);
  EXPECT_LE(now.second, 59);
  EXPECT_LE(now.hundredths, 99);
  const std::uint32_t first = clock.Milliseconds();
  EXPECT_LT(first, 1000u);  // counts from the clock's creation
  EXPECT_GE(clock.Milliseconds(), first);
}

// Zones without daylight saving, so the offset is the same on any day the
// test runs; the last is a POSIX rule that needs no zone database.
TEST(HostUtcOffsetTest, IsTheOffsetOfTheZoneThatTzNames) {
  struct Case {
    const char* tz;
    int minutes;
  };
  const Case cases[] = {
      {"UTC", 0},
      {"Asia/Tokyo", 540},
      {"Asia/Kolkata", 330},
      {"Asia/Kathmandu", 345},
      {"America/Regina", -360},
      {"Pacific/Tongatapu", 780},
      {"Pacific/Kiritimati", 840},
      {"Etc/GMT+12", -720},
      {"<-0330>3:30", -210},
  };
  {
    telra_testing::ScopedEnvironment environment;
    for (const Case& c : cases) {
      environment.Set("TZ", c.tz);
      EXPECT_EQ(HostUtcOffsetMinutes(), c.minutes) << c.tz;
    }
  }
  tzset();
}

TEST(CurrentClockTest, FollowsTheInstalledSourceAndRestoresThePrevious) {
  ClockSource& before = CurrentClock();
  ManualClockSource outer({2000, 1, 1, 0, 0, 0, 0}, 1);
  {
    const ScopedClock installOuter(outer);
    EXPECT_EQ(&CurrentClock(), &outer);
    ManualClockSource inner({2000, 1, 1, 0, 0, 0, 0}, 2);
    {
      const ScopedClock installInner(inner);
      EXPECT_EQ(CurrentClock().Milliseconds(), 2u);
    }
    EXPECT_EQ(&CurrentClock(), &outer);
  }
  EXPECT_EQ(&CurrentClock(), &before);
}

}  // namespace
}  // namespace kernel
