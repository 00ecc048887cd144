// Owner of the process-wide ClockState and of its once-a-second update.
#include "core/clock_state.h"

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
}

void UpdateClockState() {
  ClockState& state = TheClockState();
  // Time before date, as the tick has always done: a tick that straddles
  // midnight pairs the old day's last second with the new date.
  state.Now = CurrentTimeOfDay();
  state.Today = CurrentDayNumber();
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
