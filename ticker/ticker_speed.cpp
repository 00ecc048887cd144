// The speed scale: scroll codes onto positions, positions onto speeds.
#include "ticker/ticker_speed.h"

#include <algorithm>

namespace ticker {

namespace {

constexpr int kPage = SpeedScaleMax / 5;
constexpr int kHalfScale = SpeedScaleMax / 2;
// The slow half divides by this constant, not by the half scale's size.
constexpr int kSlowDivisor = 10;
constexpr int kMinStep = 1;
constexpr int kMaxStep = 20;

}  // namespace

std::uint16_t ScrolledSpeedPosition(std::uint16_t position, WPARAM code, WORD thumb) {
  const int p = position;
  switch (code) {
    case SB_LINEUP:
      return static_cast<std::uint16_t>(p > 0 ? p - 1 : p);
    case SB_LINEDOWN:
      return static_cast<std::uint16_t>(p < SpeedScaleMax ? p + 1 : p);
    case SB_PAGEUP:
      return static_cast<std::uint16_t>(p >= kPage ? p - kPage : p);
    case SB_PAGEDOWN:
      return static_cast<std::uint16_t>(p <= SpeedScaleMax - kPage ? p + kPage : p);
    case SB_THUMBTRACK:
      // A thumb beyond the scale stands at its end.
      return static_cast<std::uint16_t>(std::min<int>(thumb, SpeedScaleMax));
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return SpeedScaleMax;
    default:
      return position;
  }
}

TickerSpeed SpeedPositionToSpeed(std::uint16_t position) {
  const int p = position;
  if (p <= kHalfScale) {
    const int interval = SlowestInterval - ((SlowestInterval - FastestInterval) / kSlowDivisor) * p;
    return {static_cast<std::int16_t>(interval), kMinStep};
  }
  const int step = std::clamp((std::min(p, SpeedScaleMax) - kHalfScale) * 2, kMinStep, kMaxStep);
  return {FastestInterval, static_cast<std::uint16_t>(step)};
}

}  // namespace ticker
