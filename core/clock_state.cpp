// Owner of the process-wide ClockState and of its once-a-second update.
#include "core/clock_state.h"

#include "platform/kernel/clock_source.h"

namespace core {

ClockState& TheClockState() {
  static ClockState state;
  return state;
}

void InitialiseClockState() {
  ClockState& state = TheClockState();
  state.Now = CurrentTimeOfDay();
  state.Today = CurrentDayNumber();
  state.GmtDate = state.Today;
  state.GmtTime = 0;
  state.LocalZone = kDefaultLocalZone;
  state.RealTime = false;
}

void UpdateClockState() {
  ClockState& state = TheClockState();
  // Time first, then date. A read that straddles midnight can pair 23:59:59
  // with the new date; the next tick, a second later, puts it right.
  state.Now = CurrentTimeOfDay();
  state.Today = CurrentDayNumber();
  if (state.RealTime) {
    const kernel::LocalDateTime utc = kernel::CurrentClock().UtcNow();
    state.GmtTime = HmsToTimeOfDay(utc.hour, utc.minute, utc.second);
    state.GmtDate = DateToDayNumber(utc.day, utc.month, utc.year);
    return;
  }
  const ZonedTime gmt = ShiftByHours(state.Now, state.Today, state.LocalZone);
  state.GmtTime = gmt.time;
  state.GmtDate = gmt.date;
}

void ZoneTimeAndDate(std::int16_t offset, TimeOfDay& time, DayNumber& date) {
  const ClockState& state = TheClockState();
  const ZonedTime zoned = ShiftByHours(state.GmtTime, state.GmtDate, offset);
  time = zoned.time;
  date = zoned.date;
}

}  // namespace core
