// Zone offsets through the date/tz library, which reads the system's own
// database (built with USE_OS_TZDB), so a tzdata update reaches the clock
// without a new build.
#include "platform/kernel/zone_rules.h"

#include <date/tz.h>

#include <chrono>
#include <exception>

namespace kernel {

std::optional<int> ZoneUtcOffsetMinutes(const char* zoneName, const LocalDateTime& utc) {
  using namespace std::chrono;
  const sys_days day{year{utc.year} / utc.month / utc.day};
  const sys_seconds moment = day + hours{utc.hour} + minutes{utc.minute} + seconds{utc.second};
  try {
    const date::time_zone* zone = date::locate_zone(zoneName);
    return static_cast<int>(duration_cast<minutes>(zone->get_info(moment).offset).count());
  } catch (const std::exception&) {
    // An unknown name, or no database on this machine: the caller keeps
    // its fixed offset.
    return std::nullopt;
  }
}

}  // namespace kernel
