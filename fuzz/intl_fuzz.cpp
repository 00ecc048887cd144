// LoadIntlSettings over arbitrary intl values and names, then the
// formatters over arbitrary pictures of up to 80 characters, each into a
// destination of exactly the picture's length plus one, so that a write
// past it is caught.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fuzz/fuzz_machine.h"
#include "text/intl_loader.h"
#include "text/picture_format.h"

namespace {

using fuzz::Check;

// The picture without anything past its terminator, at most 80 characters.
std::string Picture(FuzzedDataProvider& input) {
  std::string picture = input.ConsumeRandomLengthString(text::kMaxPictureLength);
  return picture.substr(0, std::strlen(picture.c_str()));
}

void FormatEverything(const std::string& picture, FuzzedDataProvider& input) {
  const std::size_t size = picture.size() + 1;
  const auto trim = static_cast<std::int16_t>(input.ConsumeIntegral<std::uint8_t>() & 1);
  std::unique_ptr<char[]> dest(new char[size]);

  text::FormatTime(dest.get(), picture.c_str(), input.ConsumeIntegral<std::int32_t>(), trim);
  Check(std::strlen(dest.get()) <= picture.size());
  text::FormatTime(dest.get(), picture.c_str(), input.ConsumeIntegralInRange(-1, 86399), 0);
  Check(std::strlen(dest.get()) == picture.size());
  text::FormatDate(dest.get(), picture.c_str(), input.ConsumeIntegral<std::int32_t>(), trim);
  text::FormatDate(dest.get(), picture.c_str(), input.ConsumeIntegralInRange(-1, 876581), 0);
  Check(std::strlen(dest.get()) == picture.size());
  text::FormatDateParts(dest.get(), picture.c_str(), input.ConsumeIntegral<std::int16_t>(),
                        input.ConsumeIntegral<std::int16_t>(), input.ConsumeIntegral<std::int16_t>(), trim);
}

}  // namespace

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
          << input.ConsumeIntegralInRange(1, 7) << '=' << input.ConsumeRandomLengthString(30) << "\r\n";
  }
  text::LoadIntlSettings();
  const text::IntlSettingsRecord& settings = text::IntlSettings();
  Check(std::strlen(settings.LongDatePicture.data()) <= text::kMaxLongDatePictureLength);
  Check(std::strlen(settings.ShortDatePicture.data()) <= text::kMaxShortDatePictureLength);

  FormatEverything(settings.LongDatePicture.data(), input);
  FormatEverything(settings.ShortDatePicture.data(), input);
  FormatEverything(Picture(input), input);

  char name[text::kWeekdayNameSize];
  text::WeekdayName(name, input.ConsumeIntegralInRange(-2, 9));
  return 0;
}
