// The settings file TELRA.INI in the Windows directory: the one setting
// kept between runs, LocalZone, read while the main window is constructed
// and written when it is destroyed; and two switches the user sets by hand,
// RealTime (the cities' real clocks, daylight saving included) and
// NightShade (the night side of the map), read with it and never written.
#pragma once

#include <cstdint>

namespace app {

inline constexpr const char* kSettingsFile = "TELRA.INI";
inline constexpr const char* kSettingsSection = "TelraClock";
inline constexpr const char* kLocalZoneKey = "LocalZone";
inline constexpr const char* kRealTimeKey = "RealTime";
inline constexpr const char* kNightShadeKey = "NightShade";

// Sets LocalZone from the file, 8 when the file, section or key is missing;
// each switch is on when its key reads as 1 and off otherwise.
void ReadSettings();
// Stores LocalZone (and nothing else) right-aligned in three characters ("  8", " -5", "-12").
void WriteSettings();
// Stores `zone` as WriteSettings stores LocalZone.
void WriteLocalZone(std::int16_t zone);

}  // namespace app
