// The settings file TELRA.INI in the Windows directory: the one setting
// kept between runs, LocalZone, read while the main window is constructed
// and written when it is destroyed.
#pragma once

namespace app {

inline constexpr const char* kSettingsFile = "TELRA.INI";
inline constexpr const char* kSettingsSection = "TelraClock";
inline constexpr const char* kLocalZoneKey = "LocalZone";

// Sets LocalZone from the file; 8 when the file, section or key is missing.
void ReadSettings();
// Stores LocalZone right-aligned in three characters ("  8", " -5", "-12").
void WriteSettings();

}  // namespace app
