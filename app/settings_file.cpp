// Reading LocalZone and the switches and writing LocalZone through the
// private profile functions, and the box for a write that failed.
#include "app/settings_file.h"

#include <cstdint>
#include <cstdio>

#include "app/main_window_values.h"
#include "app/program_name.h"
#include "core/clock_state.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

namespace app {

void ReadSettings() {
  // The profile gives the value as a 16-bit word: "-5" comes back as 0xFFFB,
  // which is -5 again as a signed word. Text with no leading digits ("abc")
  // reads as 0, as on Windows, so such a file shows Greenwich time rather
  // than refusing to start. A hand-edited value outside -12..11 is kept as
  // the user wrote it: the clock adds it to the local time and it is
  // written back unchanged; only the zone name shown for it is folded.
  core::TheClockState().LocalZone = static_cast<std::int16_t>(GetPrivateProfileInt(
      kSettingsSection, kLocalZoneKey, core::kDefaultLocalZone, kSettingsFile));
  const auto on = [](const char* key) {
    return GetPrivateProfileInt(kSettingsSection, key, 0, kSettingsFile) == 1;
  };
  core::TheClockState().RealTime = on(kRealTimeKey);
  TheMainWindowValues().nightShade = on(kNightShadeKey);
}

bool WriteSettings() { return WriteLocalZone(core::TheClockState().LocalZone); }

bool WriteLocalZone(std::int16_t zone) {
  char text[8];
  std::snprintf(text, sizeof text, "%3d", static_cast<int>(zone));
  return WritePrivateProfileString(kSettingsSection, kLocalZoneKey, text, kSettingsFile) != FALSE;
}

void TellIfSettingsNotSaved() {
  if (!TheMainWindowValues().settingsNotSaved || GetSystemMetrics(SM_SHUTTINGDOWN) != 0) return;
  MessageBox(HWND(), kSettingsNotSavedText, kProgramName, MB_OK);
}

}  // namespace app
