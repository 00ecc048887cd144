// LocalZoneName: the name of the local time zone as the setup dialog shows
// it under its list. The main window's constructor sets it from LocalZone;
// the dialog replaces it with the entry the user picks.
#pragma once

#include <cstddef>

namespace ticker {

inline constexpr std::size_t kLocalZoneNameSize = 52;

// The zero-terminated name, at most kLocalZoneNameSize - 1 characters.
const char* LocalZoneName();
// Copies `name`, cut to what the buffer holds.
void SetLocalZoneName(const char* name);

}  // namespace ticker
