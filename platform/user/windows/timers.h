// The timers of SetTimer: kept as deadlines on the machine's millisecond
// counter and turned into WM_TIMER only when a message is asked for and
// nothing else waits, so each timer has at most one WM_TIMER pending.
// Deadlines compare by signed difference, so the counter's wrap after
// 49.7 days changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/host/host.h"
#include "platform/user/user.h"

namespace user {

// The WM_TIMER of the most overdue timer that is due (of `filter` and its
// children when given); with `remove` its countdown starts again.
std::optional<MSG> TakeDueTimer(HWND filter, bool remove);
// The earliest deadline of any timer.
std::optional<std::uint32_t> NextTimerDeadline();
// Every timer's next deadline and interval, for the host's wait.
const std::vector<host::TimerDue>& TimerDues();
// The procedure a WM_TIMER's lParam names; null for none.
TIMERPROC TimerProcedureOf(LPARAM lParam);
void KillWindowTimers(HWND window);
std::size_t TimerCount();

// a comes before b on the wrapping counter.
constexpr bool Before(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::int32_t>(a - b) < 0;
}

}  // namespace user
