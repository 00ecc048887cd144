// The formatters over arbitrary pictures of up to 80 characters and any
// times, dates and weekdays, with the built-in intl settings: no file is
// read, so each input costs only the formatting.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "fuzz/format_checks.h"
#include "fuzz/max_length.h"
#include "text/picture_format.h"

namespace {

constexpr std::size_t kWeekdayBytes = 1;

}  // namespace

// The longest picture and the numbers: more would never be read.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::SetDefaultMaxLength(argc, argv,
                            fuzz::ProviderStringBytes(text::kMaxPictureLength) +
                                fuzz::kFormatEverythingBytes + kWeekdayBytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  fuzz::FormatEverything(fuzz::Picture(input), input);
  char name[text::kWeekdayNameSize];
  text::WeekdayName(name, input.ConsumeIntegralInRange(-2, 9));
  return 0;
}
