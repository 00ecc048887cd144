// Today's date from the machine's clock; the rest of the calendar is
// constexpr in the header.
#include "core/calendar.h"

#include "platform/kernel/clock_source.h"

namespace core {

DayNumber CurrentDayNumber() {
  const kernel::LocalDateTime now = kernel::CurrentClock().LocalNow();
  return DateToDayNumber(now.day, now.month, now.year);
}

}  // namespace core
