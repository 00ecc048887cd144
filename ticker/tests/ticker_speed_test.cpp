// The speed scale: every scroll code from the positions where it matters,
// and the speed of every position.
#include "ticker/ticker_speed.h"

#include <gtest/gtest.h>

namespace ticker {

namespace {

// Checks the two functions of the speed scale without any window or timer. The first test runs a
// table of old position, scroll code and thumb against the new position; the second walks
// positions 0 to 20, and one beyond, against the base interval and step.
TEST(TickerSpeedTest, ScrollCodesMoveThePositionWithinTheScale) {
  struct Case {
    WPARAM code;
    std::uint16_t from;
    WORD thumb;
    std::uint16_t to;
  };
  // A page is 4 positions and is taken whole or not at all: 4 goes to 0 but 3 stays 3, and 16 goes
  // to 20 but 17 stays 17. The thumb value 15 in the last rows must be ignored, as only
  // SB_THUMBTRACK reads it.
  const Case cases[] = {
      {SB_LINEUP, 10, 0, 9},      {SB_LINEUP, 1, 0, 0},
      {SB_LINEUP, 0, 0, 0},       {SB_LINEDOWN, 10, 0, 11},
      {SB_LINEDOWN, 19, 0, 20},   {SB_LINEDOWN, 20, 0, 20},
      {SB_PAGEUP, 10, 0, 6},      {SB_PAGEUP, 4, 0, 0},
      {SB_PAGEUP, 3, 0, 3},       {SB_PAGEUP, 2, 0, 2},
      {SB_PAGEUP, 1, 0, 1},       {SB_PAGEUP, 0, 0, 0},
      {SB_PAGEDOWN, 10, 0, 14},   {SB_PAGEDOWN, 16, 0, 20},
      {SB_PAGEDOWN, 17, 0, 17},   {SB_PAGEDOWN, 18, 0, 18},
      {SB_PAGEDOWN, 19, 0, 19},   {SB_PAGEDOWN, 20, 0, 20},
      {SB_THUMBTRACK, 10, 3, 3},  {SB_THUMBTRACK, 0, 20, 20},
      {SB_THUMBTRACK, 5, 25, 20}, {SB_TOP, 13, 0, 0},
      {SB_BOTTOM, 2, 0, 20},      {SB_THUMBPOSITION, 7, 15, 7},
      {SB_ENDSCROLL, 7, 15, 7},   {9, 7, 15, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrolledSpeedPosition(c.from, c.code, c.thumb), c.to)
        << "code " << c.code << " from " << c.from << " thumb " << c.thumb;
  }
}

TEST(TickerSpeedTest, TheLeftHalfSlowsTheTimersTheRightHalfEnlargesTheStep) {
  for (std::uint16_t p = 0; p <= 10; ++p) {
    // Each position takes off (570 - 120) / 10 = 45 ms, so position 10 reaches 120.
    EXPECT_EQ(SpeedPositionToSpeed(p), (TickerSpeed{static_cast<std::int16_t>(570 - 45 * p), 1}))
        << "position " << p;
  }
  for (std::uint16_t p = 11; p <= 20; ++p) {
    EXPECT_EQ(SpeedPositionToSpeed(p), (TickerSpeed{120, static_cast<std::uint16_t>((p - 10) * 2)}))
        << "position " << p;
  }
  // The rows a user reads off the scale.
  EXPECT_EQ(SpeedPositionToSpeed(0), (TickerSpeed{570, 1}));
  EXPECT_EQ(SpeedPositionToSpeed(9), (TickerSpeed{165, 1}));
  EXPECT_EQ(SpeedPositionToSpeed(15), (TickerSpeed{120, 10}));
  // 25 is cut to 20 first, which gives (20 - 10) * 2 = 20 pixels.
  EXPECT_EQ(SpeedPositionToSpeed(25), (TickerSpeed{120, 20}));
}

}  // namespace

}  // namespace ticker
