// The rules of the world's time zones, from the host's time-zone database
// (tzdata under /usr/share/zoneinfo): how far a named zone's clocks are
// from UTC at a given moment, daylight saving included. Windows 3.x knew
// nothing of it; the clock's optional real city times ask it.
#pragma once

#include <optional>

#include "platform/kernel/clock_source.h"

namespace kernel {

// Minutes the clocks of the zone named (e.g. "Europe/London") are ahead of
// UTC at the moment `utc`; nothing when the database has no such zone or
// cannot be read.
std::optional<int> ZoneUtcOffsetMinutes(const char* zoneName, const LocalDateTime& utc);

}  // namespace kernel
