// WeekdayName: a weekday's entry of DayNames as a zero-terminated text.
#include <cstring>

#include "text/intl_settings.h"
#include "text/picture_format.h"

namespace text::detail {

char* CopyWeekdayName(char* dest, int weekday) {
  dest[0] = '\0';
  if (weekday < 0 || weekday > 6) return dest;
  const std::string_view name = IntlSettings().DayNames[static_cast<std::size_t>(weekday)].View();
  std::memcpy(dest, name.data(), name.size());
  dest[name.size()] = '\0';
  return dest;
}

}  // namespace text::detail
