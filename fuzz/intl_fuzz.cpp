// LoadIntlSettings over arbitrary WIN.INI and ZERARA.INI files, then the
// formatters over the pictures it made. The input is the two files, each
// as long as a profile may be and one byte more, then the formatters'
// numbers from the end.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz/format_checks.h"
#include "fuzz/fuzz_machine.h"
#include "fuzz/max_length.h"
#include "platform/kernel/ini_file.h"
#include "text/intl_loader.h"

namespace {

constexpr std::size_t kFileLength = kernel::kMaxProfileBytes + 1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::SetDefaultMaxLength(
      argc, argv, 2 * fuzz::ProviderStringBytes(kFileLength) + 2 * fuzz::kFormatEverythingBytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::filesystem::path windows = fuzz::FuzzMachineRoot() / "WINDOWS";
  fuzz::WriteFuzzFile(windows / "WIN.INI", input.ConsumeRandomLengthString(kFileLength));
  fuzz::WriteFuzzFile(windows / "ZERARA.INI", input.ConsumeRandomLengthString(kFileLength));
  text::LoadIntlSettings();
  const text::IntlSettingsRecord& settings = text::IntlSettings();
  fuzz::Check(std::strlen(settings.LongDatePicture.data()) <= text::kMaxLongDatePictureLength);
  fuzz::Check(std::strlen(settings.ShortDatePicture.data()) <= text::kMaxShortDatePictureLength);

  fuzz::FormatEverything(settings.LongDatePicture.data(), input);
  fuzz::FormatEverything(settings.ShortDatePicture.data(), input);
  return 0;
}
