// Today's date from the machine's clock, and the one compile-time check too
// long for the header; the rest of the calendar is constexpr in the header.
#include "core/calendar.h"

#include "platform/kernel/clock_source.h"

namespace core {

// Every month of every valid year, at compile time: kept out of the header,
// which many files include.
static_assert(detail::ValidYearTwinsAgree());

DayNumber CurrentDayNumber() {
  const kernel::LocalDateTime now = kernel::CurrentClock().LocalNow();
  return DateToDayNumber(now.day, now.month, now.year);
}

}  // namespace core
