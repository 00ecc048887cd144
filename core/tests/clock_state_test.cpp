// Greenwich and zone time from a manual clock: the roll-overs at midnight
// for the zones that matter, then every LocalZone and zone offset checked
// against plain seconds arithmetic over two days that cross a year end;
// with RealTime, Greenwich time is the clock's UTC whatever LocalZone says.
#include "core/clock_state.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/kernel/clock_source.h"

namespace core {
namespace {

// Keeps the narrowing to 8 bits in one place, so the tables below can be written with plain
// integers.
constexpr TimeOfDay Hms(int hour, int minute, int second) {
  return HmsToTimeOfDay(static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minute),
                        static_cast<std::uint8_t>(second));
}

// ClockState is one process-wide object that outlives each test, so the constructor resets it;
// otherwise a LocalZone or RealTime set by one test would leak into the next.
class ClockStateTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the initial values are read from the manual
  // clock and not from the machine's.
  ClockStateTest() : m_installed(m_clock) { InitialiseClockState(); }

  // Sets the local clock and runs one update under the given LocalZone.
  const ClockState& UpdateAt(kernel::LocalDateTime local, std::int16_t localZone) {
    // Both inputs are set before the update, which reads the clock and LocalZone together.
    // RealTime is left as the test set it.
    m_clock.SetLocalTime(local);
    TheClockState().LocalZone = localZone;
    UpdateClockState();
    // This is a reference to the live state, not a snapshot: a later update shows through a
    // reference obtained earlier.
    return TheClockState();
  }

  // Clock values run year, month, day and then the time, the reverse of the calendar functions'
  // day, month, year.
  kernel::ManualClockSource m_clock{{1995, 3, 16, 17, 30, 0, 0}};

 private:
  // Must stay declared after m_clock: members are built in order and destroyed in reverse, so the
  // clock exists for as long as it is installed.
  kernel::ScopedClock m_installed;
};

TEST_F(ClockStateTest, StartsFromTheLocalClockWithGreenwichUnset) {
  const ClockState& state = TheClockState();
  EXPECT_EQ(state.Now, Hms(17, 30, 0));
  EXPECT_EQ(state.Today, DateToDayNumber(16, 3, 1995));
  // With LocalZone 8, Greenwich would really stand at 1:30 on the 17th. These are placeholders
  // until the first UpdateClockState.
  EXPECT_EQ(state.GmtDate, state.Today);
  EXPECT_EQ(state.GmtTime, 0);
  EXPECT_EQ(state.LocalZone, kDefaultLocalZone);
}

TEST_F(ClockStateTest, GreenwichRollsOverAroundLocalMidnight) {
  struct Case {
    kernel::LocalDateTime local;
    std::int16_t localZone;
    TimeOfDay gmtTime;
    int gmtDateShift;  // days from the local date
  };
  // In zone 8, 15:59:59 gives 23:59:59 on the same date, and one second later the sum wraps to 0
  // and the date moves on. In zone -9, 8:59:59 goes back past midnight to the day before. Zone 0
  // takes the subtracting branch with nothing to subtract, so the date must stay.
  const Case cases[] = {
      {{2000, 6, 15, 15, 59, 59}, 8, Hms(23, 59, 59), 0},
      {{2000, 6, 15, 16, 0, 0}, 8, Hms(0, 0, 0), 1},
      {{2000, 6, 16, 0, 0, 0}, 8, Hms(8, 0, 0), 0},
      {{1999, 12, 31, 16, 0, 0}, 8, Hms(0, 0, 0), 1},  // into the next year
      {{2000, 6, 15, 0, 0, 0}, 0, Hms(0, 0, 0), 0},
      {{2000, 6, 15, 23, 59, 59}, 0, Hms(23, 59, 59), 0},
      {{2000, 6, 15, 8, 59, 59}, -9, Hms(23, 59, 59), -1},
      {{2000, 6, 15, 9, 0, 0}, -9, Hms(0, 0, 0), 0},
      {{2000, 6, 15, 23, 59, 59}, -9, Hms(14, 59, 59), 0},
      {{2000, 3, 1, 8, 0, 0}, -9, Hms(23, 0, 0), -1},  // back onto the leap day
      {{2000, 6, 15, 11, 59, 59}, -12, Hms(23, 59, 59), -1},
      {{2000, 6, 15, 12, 0, 0}, 11, Hms(23, 0, 0), 0},
      {{2000, 6, 15, 13, 0, 0}, 11, Hms(0, 0, 0), 1},
  };
  for (const Case& c : cases) {
    const ClockState& state = UpdateAt(c.local, c.localZone);
    // The expected date comes from the table's own fields, so a wrong Today cannot hide a wrong
    // GmtDate.
    const DayNumber today = DateToDayNumber(c.local.day, c.local.month, c.local.year);
    EXPECT_EQ(state.Today, today);
    EXPECT_EQ(state.GmtTime, c.gmtTime) << "LocalZone " << c.localZone << " at " << state.Now;
    EXPECT_EQ(state.GmtDate, today + c.gmtDateShift)
        << "LocalZone " << c.localZone << " at " << state.Now;
  }
}

TEST_F(ClockStateTest, LocalZoneChangeTakesEffectAtTheNextUpdate) {
  // 20:00 plus 8 hours is 4:00 on the next day, so the Greenwich date runs one ahead.
  const ClockState& before = UpdateAt({2000, 6, 15, 20, 0, 0}, 8);
  EXPECT_EQ(before.GmtDate, before.Today + 1);
  TheClockState().LocalZone = 0;
  // GmtDate is a stored value, so writing LocalZone alone leaves it as it was until the next
  // update.
  EXPECT_EQ(TheClockState().GmtDate, TheClockState().Today + 1);
  UpdateClockState();
  EXPECT_EQ(TheClockState().GmtDate, TheClockState().Today);
  EXPECT_EQ(TheClockState().GmtTime, Hms(20, 0, 0));
}

TEST_F(ClockStateTest, RealTimeReadsTheClocksUtcAndKeepsTheLocalTime) {
  // An offset of seven hours against a LocalZone of 8 tells the two sources apart: the clock's UTC
  // is 3:15:30, while local time plus LocalZone would be 4:15:30.
  m_clock.SetUtcOffsetMinutes(-7 * 60);  // the local clock is seven hours behind
  TheClockState().RealTime = true;
  // LocalZone says 8 (Pacific standard time); the clock's UTC wins.
  const ClockState& state = UpdateAt({2026, 6, 30, 20, 15, 30}, 8);
  EXPECT_EQ(state.Now, Hms(20, 15, 30));
  EXPECT_EQ(state.Today, DateToDayNumber(30, 6, 2026));
  EXPECT_EQ(state.GmtTime, Hms(3, 15, 30));
  EXPECT_EQ(state.GmtDate, DateToDayNumber(1, 7, 2026));
  // Turning the flag off has no effect by itself; the update after it derives Greenwich time from
  // LocalZone again, and state sees the result because it refers to the same object.
  TheClockState().RealTime = false;
  UpdateClockState();
  EXPECT_EQ(state.GmtTime, Hms(4, 15, 30)) << "off again: local time plus LocalZone";
}

TEST_F(ClockStateTest, ZoneTimeAndDateFromTheWorkedExample) {
  UpdateAt({1995, 3, 16, 17, 30, 0}, 8);
  EXPECT_EQ(TheClockState().GmtTime, Hms(1, 30, 0));
  EXPECT_EQ(TheClockState().GmtDate, DateToDayNumber(17, 3, 1995));
  struct Case {
    std::int16_t offset;
    TimeOfDay time;
    DayNumber date;
  };
  // Offsets are added to Greenwich time, so their sign is opposite to LocalZone's. From 1:30 on
  // the 17th, -5 gives 20:30 on the 16th.
  const Case cases[] = {
      {9, Hms(10, 30, 0), DateToDayNumber(17, 3, 1995)},
      {-5, Hms(20, 30, 0), DateToDayNumber(16, 3, 1995)},
      {-10, Hms(15, 30, 0), DateToDayNumber(16, 3, 1995)},
      {0, Hms(1, 30, 0), DateToDayNumber(17, 3, 1995)},
  };
  for (const Case& c : cases) {
    // Both results start as markers that no case expects, so a value left unwritten fails the
    // test.
    TimeOfDay time = kNoTime;
    DayNumber date = kNoDayNumber;
    ZoneTimeAndDate(c.offset, time, date);
    EXPECT_EQ(time, c.time) << "offset " << c.offset;
    EXPECT_EQ(date, c.date) << "offset " << c.offset;
  }
}

TEST_F(ClockStateTest, ZonesTwelveAheadAndElevenBehindRollAtTheirEdges) {
  struct Case {
    TimeOfDay gmtTime;
    std::int16_t offset;
    TimeOfDay time;
    int dateShift;
  };
  const Case cases[] = {
      {Hms(12, 0, 0), 12, Hms(0, 0, 0), 1},   {Hms(11, 59, 59), 12, Hms(23, 59, 59), 0},
      {Hms(11, 0, 0), -11, Hms(0, 0, 0), 0},  {Hms(10, 59, 59), -11, Hms(23, 59, 59), -1},
      {Hms(0, 0, 0), -11, Hms(13, 0, 0), -1}, {Hms(23, 59, 59), 12, Hms(11, 59, 59), 1},
  };
  for (const Case& c : cases) {
    // LocalZone 0 makes Greenwich the local clock.
    UpdateAt({2000, 1, 1, 0, 0, 0}, 0);
    // The clock stands at midnight, so advancing by the time of day in milliseconds lands on it.
    // The largest case, 86399000, fits 32 bits.
    m_clock.Advance(static_cast<std::uint32_t>(c.gmtTime) * 1000u);
    UpdateClockState();
    // Confirms the starting point first, so a failure below can only come from the zone shift.
    ASSERT_EQ(TheClockState().GmtTime, c.gmtTime);
    TimeOfDay time = kNoTime;
    DayNumber date = kNoDayNumber;
    ZoneTimeAndDate(c.offset, time, date);
    EXPECT_EQ(time, c.time) << "offset " << c.offset << " at " << c.gmtTime;
    EXPECT_EQ(date, DateToDayNumber(1, 1, 2000) + c.dateShift)
        << "offset " << c.offset << " at " << c.gmtTime;
  }
}

// Absolute seconds since day 0 split back into date and time.
struct Reference {
  DayNumber date;
  TimeOfDay time;
};

// The sum is taken in 64 bits because days near the year 2000 times 86400 pass 12 thousand
// million. The split relies on a non-negative total, since division truncates toward zero; the
// dates used here are far above day 0.
Reference Shifted(DayNumber date, TimeOfDay time, int hours) {
  const std::int64_t seconds =
      std::int64_t{date} * kSecondsPerDay + time + std::int64_t{hours} * 3600;
  return {static_cast<DayNumber>(seconds / kSecondsPerDay),
          static_cast<TimeOfDay>(seconds % kSecondsPerDay)};
}

TEST_F(ClockStateTest, EveryLocalZoneAndOffsetAgreesWithSecondsArithmetic) {
  // 433 seconds do not divide a day evenly, so the second day is sampled at other times than the
  // first.
  constexpr std::uint32_t kStepMilliseconds = 7 * 60'000 + 13'000;
  constexpr std::uint32_t kSpanMilliseconds = 2 * 86'400'000;
  for (std::int16_t localZone = -12; localZone <= 11; ++localZone) {
    // Each zone starts again from the same midnight, because the loop below leaves the clock two
    // days further on.
    m_clock.SetLocalTime({1999, 12, 31, 0, 0, 0});
    TheClockState().LocalZone = localZone;
    for (std::uint32_t elapsed = 0; elapsed < kSpanMilliseconds; elapsed += kStepMilliseconds) {
      UpdateClockState();
      const ClockState& state = TheClockState();
      const Reference gmt = Shifted(state.Today, state.Now, localZone);
      ASSERT_EQ(state.GmtTime, gmt.time) << "LocalZone " << localZone << " at " << state.Now;
      ASSERT_EQ(state.GmtDate, gmt.date) << "LocalZone " << localZone << " at " << state.Now;
      for (std::int16_t offset = -12; offset <= 12; ++offset) {
        // Builds on the Greenwich values just checked above, so an error here belongs to
        // ZoneTimeAndDate alone.
        const Reference zone = Shifted(state.GmtDate, state.GmtTime, offset);
        TimeOfDay time = kNoTime;
        DayNumber date = kNoDayNumber;
        ZoneTimeAndDate(offset, time, date);
        ASSERT_EQ(time, zone.time) << "offset " << offset << " at " << state.GmtTime;
        ASSERT_EQ(date, zone.date) << "offset " << offset << " at " << state.GmtTime;
      }
      // Advancing last keeps exact midnight as the first sample.
      m_clock.Advance(kStepMilliseconds);
    }
  }
}

}  // namespace
}  // namespace core
