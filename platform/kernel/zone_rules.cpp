// Zone offsets through Abseil's time zones, which read the system's own
// database (so a tzdata update reaches the clock without a new build) and,
// past the last transition a zone file lists, apply the rule written at the
// file's end, so daylight saving goes on in the years after 2037.
#include "platform/kernel/zone_rules.h"

#include <absl/time/civil_time.h>
#include <absl/time/time.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace kernel {
namespace {

// The database's names are words of letters, digits and "_-+" joined by
// '/'. Anything else (a path, Abseil's own "file:" and "libc:" forms, a
// fixed offset written with ':') is not a zone of the database.
bool IsDatabaseName(std::string_view name) {
  if (name.empty() || std::isalpha(static_cast<unsigned char>(name.front())) == 0) {
    return false;
  }
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/' || c == '_' || c == '-' ||
           c == '+';
  });
}

}  // namespace

std::optional<int> ZoneUtcOffsetMinutes(const char* zoneName, const LocalDateTime& utc) {
  absl::TimeZone zone;
  // "localtime" is Abseil's name for the process's own zone, not a file.
  if (zoneName == nullptr || !IsDatabaseName(zoneName) ||
      std::string_view(zoneName) == "localtime" || !absl::LoadTimeZone(zoneName, &zone)) {
    // An unknown name, or no database on this machine: the caller keeps
    // its fixed offset.
    return std::nullopt;
  }
  const absl::CivilSecond civil(utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second);
  const absl::Time moment = absl::FromCivil(civil, absl::UTCTimeZone());
  const absl::civil_diff_t aheadSeconds = absl::ToCivilSecond(moment, zone) - civil;
  return static_cast<int>(aheadSeconds / 60);
}

}  // namespace kernel
