// The current local time from the machine's clock; the rest of the
// time-of-day arithmetic is constexpr in the header.
#include "core/time_of_day.h"

#include "platform/kernel/clock_source.h"

namespace core {

TimeOfDay CurrentTimeOfDay() {
  const kernel::LocalDateTime now = kernel::CurrentClock().LocalNow();
  return HmsToTimeOfDay(now.hour, now.minute, now.second);
}

}  // namespace core
