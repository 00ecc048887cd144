// One wake-up for timers that fall due close together.
#include "platform/host/sdl/timer_wake_up.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::uint32_t kLeewayDivisor = 8;
constexpr std::uint32_t kLongestLeeway = 55;

// a comes after b on the wrapping counter.
bool After(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) > 0; }

}  // namespace

std::uint32_t TimerLeeway(std::uint32_t interval) {
  return std::min(interval / kLeewayDivisor, kLongestLeeway);
}

std::uint32_t WakeUpFor(std::uint32_t deadline, std::span<const TimerDue> timers) {
  if (timers.empty()) {
    return deadline;
  }
  // The first moment by which some timer has waited all it may.
  std::uint32_t latest = timers.front().due + TimerLeeway(timers.front().interval);
  for (const TimerDue& timer : timers) {
    const std::uint32_t end = timer.due + TimerLeeway(timer.interval);
    if (After(latest, end)) {
      latest = end;
    }
  }
  std::uint32_t wakeUp = deadline;
  for (const TimerDue& timer : timers) {
    if (After(timer.due, wakeUp) && !After(timer.due, latest)) {
      wakeUp = timer.due;
    }
  }
  return wakeUp;
}

}  // namespace host
