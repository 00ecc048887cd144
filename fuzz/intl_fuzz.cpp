// LoadIntlSettings over arbitrary intl values and names in WIN.INI and
// ZERARA.INI, then the formatters over the pictures it made.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "fuzz/format_checks.h"
#include "fuzz/fuzz_machine.h"
#include "text/intl_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::filesystem::path windows = fuzz::FuzzMachineRoot() / "WINDOWS";
  {
    std::ofstream win(windows / "WIN.INI", std::ios::binary | std::ios::trunc);
    win << "[intl]\r\n";
    for (const char* key : {"sTime", "sDate", "s1159", "s2359", "sShortDate", "sLongDate"}) {
      if (input.ConsumeBool()) win << key << '=' << input.ConsumeRandomLengthString(60) << "\r\n";
    }
    std::ofstream names(windows / "ZERARA.INI", std::ios::binary | std::ios::trunc);
    names << "[date names]\r\nm" << input.ConsumeIntegralInRange(1, 12) << '='
          << input.ConsumeRandomLengthString(30) << "\r\n[day names]\r\nd"
          << input.ConsumeIntegralInRange(1, 7) << '=' << input.ConsumeRandomLengthString(30)
          << "\r\n";
  }
  text::LoadIntlSettings();
  const text::IntlSettingsRecord& settings = text::IntlSettings();
  fuzz::Check(std::strlen(settings.LongDatePicture.data()) <= text::kMaxLongDatePictureLength);
  fuzz::Check(std::strlen(settings.ShortDatePicture.data()) <= text::kMaxShortDatePictureLength);

  fuzz::FormatEverything(settings.LongDatePicture.data(), input);
  fuzz::FormatEverything(settings.ShortDatePicture.data(), input);
  return 0;
}
