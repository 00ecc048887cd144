// The speed scale: every scroll code from the positions where it matters,
// and the speed of every position, as a fixed table.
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

TEST(TickerSpeedTest, EveryPositionHasItsIntervalAndStep) {
  // The left half slows the timers, the right half keeps the fastest and
  // enlarges the step; a position past the scale counts as its end.
  struct Row {
    std::uint16_t position;
    std::int16_t baseInterval;
    std::uint16_t stepPixels;
  };
  const Row rows[] = {
      {0, 570, 1},   {1, 525, 1},   {2, 480, 1},   {3, 435, 1},   {4, 390, 1},   {5, 345, 1},
      {6, 300, 1},   {7, 255, 1},   {8, 210, 1},   {9, 165, 1},   {10, 120, 1},  {11, 120, 2},
      {12, 120, 4},  {13, 120, 6},  {14, 120, 8},  {15, 120, 10}, {16, 120, 12}, {17, 120, 14},
      {18, 120, 16}, {19, 120, 18}, {20, 120, 20}, {21, 120, 20}, {25, 120, 20}, {65535, 120, 20},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SpeedPositionToSpeed(row.position), (TickerSpeed{row.baseInterval, row.stepPixels}))
        << "position " << row.position;
  }
}

}  // namespace

}  // namespace ticker
