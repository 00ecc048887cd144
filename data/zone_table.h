// The 24 one-hour time zones in their fixed order. A zone's index is at once
// its band on the map (counted from the left edge), its row here and its
// place in the setup dialog's list. Each row carries the zone's name and its
// zone offset: the hours added to Greenwich time to get the zone's time,
// always the negation of the LocalZone value that stands for the zone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/clock_state.h"

namespace data {

inline constexpr int kZoneCount = 24;

struct ZoneRow {
  const char* name;
  std::int16_t offset;
};

// The names are shown character for character, trailing blanks included.
inline constexpr std::array<ZoneRow, kZoneCount> ZoneTable{{
    {"GMT+6 Central Asia/ Bangladesh", 6},
    {"GMT+7 Singapore/Indonesia", 7},
    {"GMT+8 China/Thailand/Philippines", 8},
    {"GMT+9 Japan/Korea", 9},
    {"GMT+10 E. Australia (Brisbane)", 10},
    {"GMT+11 E. Siberia/Caroline Islands", 11},
    {"GMT-12/+12 International Date Line", 12},
    {"GMT-11 Bering Sea/Midway Island", -11},
    {"GMT-10 W. Aleutian/Hawaiian Islands", -10},
    {"GMT-9 U.S. Alaskan  ", -9},
    {"GMT-8 U.S. Pacific ", -8},
    {"GMT-7 U.S. Mountain ", -7},
    {"GMT-6 U.S. Central ", -6},
    {"GMT-5 U.S. Eastern ", -5},
    {"GMT-4 U.S. Atlantic Seaboard", -4},
    {"GMT-3 Central Greenland/Argentina", -3},
    {"GMT-2 Greenland Sea", -2},
    {"GMT-1 Azores/Cape Verde Islands", -1},
    {"GMT-0 Greenwich, U.K./Prime Meridian", 0},
    {"GMT+1 Western/Central Europe", 1},
    {"GMT+2 Finland/Greece/South Africa", 2},
    {"GMT+3 E. Europe/Moscow/Saudi Arabia", 3},
    {"GMT+4 Urals/Oman/Mauritius", 4},
    {"GMT+5 Central Asia/ Pakistan", 5},
}};

constexpr bool IsZoneIndex(int zone) noexcept { return zone >= 0 && zone < kZoneCount; }

// Callers pass 0 to 23 (map bands, dialog rows); anything else gets an empty
// name rather than a read past the table.
constexpr const char* ZoneName(int zone) noexcept {
  return IsZoneIndex(zone) ? ZoneTable[static_cast<std::size_t>(zone)].name : "";
}

// -11 to +12; 0 for an index outside the table.
constexpr std::int16_t ZoneOffset(int zone) noexcept {
  return IsZoneIndex(zone) ? ZoneTable[static_cast<std::size_t>(zone)].offset : std::int16_t{0};
}

// The LocalZone value that choosing the zone stores, -12 to 11. No value for
// an index outside the table (a list with nothing selected): the caller
// keeps the LocalZone it has.
constexpr std::optional<std::int16_t> LocalZoneOfZone(int zone) noexcept {
  if (!IsZoneIndex(zone)) return std::nullopt;
  return static_cast<std::int16_t>(-ZoneOffset(zone));
}

// The value of -12..11 whose zone's clocks read the hour that `localZone`
// gives the clock: the shift it applies at local midnight (the clock takes
// the hours modulo 24, as an 8-bit count), so 12 names the date line's -12,
// 13 names -11 and -13 names 11. Only a hand-edited settings file gives
// values outside -12..11; they name the zone whose clocks show the hour the
// clock shows, while the clock and the settings file keep them as read.
constexpr std::int16_t FoldLocalZone(std::int16_t localZone) noexcept {
  const int greenwichHour = core::ShiftByHours(0, 0, localZone).time / 3600;
  return static_cast<std::int16_t>(greenwichHour < 12 ? greenwichHour : greenwichHour - 24);
}

// The zone that a LocalZone value stands for, after folding; the exact
// inverse of LocalZoneOfZone over -12 to 11.
constexpr int ZoneOfLocalZone(std::int16_t localZone) noexcept {
  const std::int16_t folded = FoldLocalZone(localZone);
  for (int zone = 0; zone < kZoneCount; ++zone) {
    if (LocalZoneOfZone(zone) == folded) return zone;
  }
  return 0;  // unreachable: the table covers every folded value
}

namespace detail {
constexpr bool EveryLocalZoneHasOneZone() noexcept {
  for (int localZone = -12; localZone <= 11; ++localZone) {
    int owners = 0;
    for (int zone = 0; zone < kZoneCount; ++zone) {
      if (LocalZoneOfZone(zone) == localZone) ++owners;
    }
    if (owners != 1) return false;
  }
  return true;
}
}  // namespace detail

static_assert(detail::EveryLocalZoneHasOneZone());
static_assert(ZoneOfLocalZone(0) == 18 && ZoneOfLocalZone(8) == 10 && ZoneOfLocalZone(-12) == 6);

}  // namespace data
