// The ticker's speed as the setup dialog's scroll bar sets it: a position
// from 0 (slow) to 20 (fast). The left half stretches the timer intervals,
// the right half keeps the fastest timers and enlarges the step. The
// position holds for the run only; every run starts at 10.
#pragma once

#include <cstdint>

#include "platform/user/user.h"

namespace ticker {

inline constexpr int SpeedScaleMax = 20;
inline constexpr int SlowestInterval = 570;  // ms
inline constexpr int FastestInterval = 120;  // ms
inline constexpr std::uint16_t kDefaultSpeedPosition = 10;

// The scroll bar's position, kept between openings of the dialog (in the
// ticker's record).
std::uint16_t& SpeedPosition();

// The position after scroll code `code` (a WM_HSCROLL wParam) from
// `position`; `thumb` is the thumb position of SB_THUMBTRACK (cut to the scale). Codes that do
// not move the bar (SB_THUMBPOSITION, SB_ENDSCROLL, unknown) keep it.
std::uint16_t ScrolledSpeedPosition(std::uint16_t position, WPARAM code, WORD thumb);

struct TickerSpeed {
  std::int16_t baseInterval;  // TickerBaseInterval
  std::uint16_t stepPixels;   // TickerStepPixels
  friend constexpr bool operator==(const TickerSpeed&, const TickerSpeed&) = default;
};

// The speed of a position; one beyond the scale counts as its end.
TickerSpeed SpeedPositionToSpeed(std::uint16_t position);

}  // namespace ticker
