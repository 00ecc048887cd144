// The first TELRA.INI, through the program's own settings writer.
#include "first_start/first_zone.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "app/settings_file.h"
#include "platform/kernel/machine.h"

namespace first_start {
namespace {

std::int16_t LocalZoneOfUtcOffset(int utcOffsetMinutes) {
  // Integer division drops the part hour toward zero before the sign is turned: -210 minutes gives
  // -3, stored as 3.
  return static_cast<std::int16_t>(-(utcOffsetMinutes / 60));
}

}  // namespace

bool WriteFirstZone(int utcOffsetMinutes) {
  const auto file = kernel::CurrentMachine().WindowsFile(app::kSettingsFile);
  std::error_code error;
  // A failed lookup counts as a file that may exist, so nothing is overwritten. exists must run
  // before error is read, because that call sets it.
  if (!file || std::filesystem::exists(*file, error) || error) return false;
  return app::WriteLocalZone(LocalZoneOfUtcOffset(utcOffsetMinutes));
}

}  // namespace first_start
