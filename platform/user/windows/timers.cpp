// SetTimer, KillTimer and the due-timer search behind WM_TIMER. Intervals
// are kept to the millisecond: the program states its speeds in
// milliseconds, so no rounding to the 55 ms tick of the old hardware.
#include "platform/user/windows/timers.h"

#include <algorithm>
#include <vector>

#include "platform/kernel/clock_source.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/windows/metrics.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

// A WM_TIMER's lParam names its procedure by a token, since a pointer does
// not fit the 32-bit lParam.
constexpr std::uint32_t kProcedureTag = 0x7D000000u;

struct Timer {
  HWND window;
  UINT id = 0;
  std::uint32_t interval = 1;
  std::uint32_t due = 0;
  TIMERPROC procedure = nullptr;
  std::uint64_t order = 0;  // ties between equal deadlines go to the older timer
};

struct TimerState {
  std::vector<Timer> timers;
  std::vector<TIMERPROC> procedures;
  std::vector<host::TimerDue> dues;  // kept, so telling the host allocates nothing
  std::uint64_t nextOrder = 0;
};

TimerState& State() { return kernel::MachineState<TimerState>(); }

std::uint32_t Now() { return kernel::CurrentClock().Milliseconds(); }

LPARAM TokenOf(TIMERPROC procedure) {
  if (procedure == nullptr) {
    return 0;
  }
  auto& procedures = State().procedures;
  auto it = std::find(procedures.begin(), procedures.end(), procedure);
  if (it == procedures.end()) {
    procedures.push_back(procedure);
    it = procedures.end() - 1;
  }
  return static_cast<LPARAM>(kProcedureTag |
                             static_cast<std::uint32_t>(it - procedures.begin() + 1));
}

bool InFilter(HWND window, HWND filter) {
  return !filter || window == filter || IsChild(filter, window) != FALSE;
}

std::vector<Timer>::iterator FindTimer(HWND window, UINT id) {
  auto& timers = State().timers;
  return std::find_if(timers.begin(), timers.end(),
                      [&](const Timer& t) { return t.window == window && t.id == id; });
}

}  // namespace

std::optional<MSG> TakeDueTimer(HWND filter, bool remove) {
  const std::uint32_t now = Now();
  Timer* chosen = nullptr;
  for (Timer& timer : State().timers) {
    if (Before(now, timer.due) || !InFilter(timer.window, filter)) {
      continue;
    }
    if (chosen == nullptr || Before(timer.due, chosen->due) ||
        (timer.due == chosen->due && timer.order < chosen->order)) {
      chosen = &timer;
    }
  }
  if (chosen == nullptr) {
    return std::nullopt;
  }
  MSG message;
  message.hwnd = chosen->window;
  message.message = WM_TIMER;
  message.wParam = chosen->id;
  message.lParam = TokenOf(chosen->procedure);
  message.time = now;
  if (remove) {
    // A timer that fell behind fires once and starts again from now: the
    // missed expiries coalesce, as with one flag per timer.
    chosen->due += chosen->interval;
    if (!Before(now, chosen->due)) {
      chosen->due = now + chosen->interval;
    }
  }
  return message;
}

std::optional<std::uint32_t> NextTimerDeadline() {
  std::optional<std::uint32_t> next;
  const std::uint32_t now = Now();
  for (const Timer& timer : State().timers) {
    // Overdue deadlines count as now, so the earliest is found across a wrap.
    const std::uint32_t due = Before(timer.due, now) ? now : timer.due;
    if (!next || Before(due, *next)) {
      next = due;
    }
  }
  return next;
}

const std::vector<host::TimerDue>& TimerDues() {
  TimerState& state = State();
  state.dues.clear();
  for (const Timer& timer : state.timers) {
    state.dues.push_back({timer.due, timer.interval});
  }
  return state.dues;
}

TIMERPROC TimerProcedureOf(LPARAM lParam) {
  const auto raw = static_cast<std::uint32_t>(lParam);
  if ((raw & 0xFF000000u) != kProcedureTag) {
    return nullptr;
  }
  const std::size_t index = (raw & 0x00FFFFFFu);
  const auto& procedures = State().procedures;
  return index >= 1 && index <= procedures.size() ? procedures[index - 1] : nullptr;
}

void KillWindowTimers(HWND window) {
  std::erase_if(State().timers, [window](const Timer& t) { return t.window == window; });
}

std::size_t TimerCount() { return State().timers.size(); }

}  // namespace user

UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC procedure) {
  using user::State;
  if (window && user::LookUp(window) == nullptr) {
    return 0;
  }
  const std::uint32_t interval = std::max<std::uint32_t>(elapse, 1);
  const std::uint32_t now = user::Now();
  if (window) {
    if (auto it = user::FindTimer(window, id); it != State().timers.end()) {
      it->interval = interval;
      it->due = now + interval;
      it->procedure = procedure;
      return 1;
    }
  } else {
    // Without a window the system picks the id: the smallest one free.
    id = 1;
    while (user::FindTimer(HWND(), id) != State().timers.end()) {
      ++id;
    }
  }
  if (State().timers.size() >= static_cast<std::size_t>(user::kMaxTimers)) {
    return 0;
  }
  State().timers.push_back(
      user::Timer{window, id, interval, now + interval, procedure, State().nextOrder++});
  return window ? UINT{1} : id;
}

BOOL KillTimer(HWND window, UINT id) {
  auto it = user::FindTimer(window, id);
  if (it == user::State().timers.end()) {
    return FALSE;
  }
  user::State().timers.erase(it);
  return TRUE;
}

DWORD GetCurrentTime() { return kernel::CurrentClock().Milliseconds(); }

DWORD GetTickCount() { return kernel::CurrentClock().Milliseconds(); }
