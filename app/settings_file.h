// The settings file TELRA.INI in the Windows directory: the one setting
// kept between runs, LocalZone, read while the main window is constructed
// and written when it is destroyed; and two switches the user sets by hand,
// RealTime (the cities' real clocks, daylight saving included) and
// NightShade (the night side of the map), read with it and never written.
// A write that fails is told to the user once the main window has gone.
#pragma once

#include <cstdint>

namespace app {

inline constexpr const char* kSettingsFile = "TELRA.INI";
inline constexpr const char* kSettingsSection = "TelraClock";
inline constexpr const char* kLocalZoneKey = "LocalZone";
inline constexpr const char* kRealTimeKey = "RealTime";
inline constexpr const char* kNightShadeKey = "NightShade";
inline constexpr const char* kSettingsNotSavedText = "Cannot save the settings in TELRA.INI.";

// Sets LocalZone from the file, 8 when the file, section or key is missing;
// each switch is on when its key reads as 1 and off otherwise.
void ReadSettings();
// Stores LocalZone (and nothing else) right-aligned in three characters
// ("  8", " -5", "-12"); false when the file could not take it.
bool WriteSettings();
// Stores `zone` as WriteSettings stores LocalZone.
bool WriteLocalZone(std::int16_t zone);
// After the message loop: when the main window's close could not store
// the settings, an ownerless box says so, unless the session is ending
// (nobody is there to answer it). The profile functions have told standard
// error which file and why.
void TellIfSettingsNotSaved();

}  // namespace app
