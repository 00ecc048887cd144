// The formatters' checks shared by the fuzz targets: every picture is
// formatted into a destination of exactly its length plus one, so that a
// write past it is caught.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "fuzz/fuzz_machine.h"
#include "text/picture_format.h"

namespace fuzz {

// The picture without anything past its terminator, at most 80 characters.
inline std::string Picture(FuzzedDataProvider& input) {
  std::string picture = input.ConsumeRandomLengthString(text::kMaxPictureLength);
  return picture.substr(0, std::strlen(picture.c_str()));
}

// The bytes FormatEverything takes from the end of the input: a choice, two
// 32-bit numbers, a time and a day number (3 bytes each) and three 16-bit
// numbers.
inline constexpr std::size_t kFormatEverythingBytes = 1 + 4 + 3 + 4 + 3 + 3 * 2;

inline void FormatEverything(const std::string& picture, FuzzedDataProvider& input) {
  const std::size_t size = picture.size() + 1;
  const text::Trim trim = input.ConsumeBool() ? text::Trim::DropBlanks : text::Trim::KeepBlanks;
  std::unique_ptr<char[]> storage(new char[size]);
  const std::span<char> dest(storage.get(), size);

  text::FormatTime(dest, picture.c_str(), input.ConsumeIntegral<std::int32_t>(), trim);
  Check(std::strlen(dest.data()) <= picture.size());
  text::FormatTime(dest, picture.c_str(), input.ConsumeIntegralInRange(-1, 86399),
                   text::Trim::KeepBlanks);
  Check(std::strlen(dest.data()) == picture.size());
  text::FormatDate(dest, picture.c_str(), input.ConsumeIntegral<std::int32_t>(), trim);
  text::FormatDate(dest, picture.c_str(), input.ConsumeIntegralInRange(-1, 876581),
                   text::Trim::KeepBlanks);
  Check(std::strlen(dest.data()) == picture.size());
  text::FormatDateParts(dest, picture.c_str(), input.ConsumeIntegral<std::int16_t>(),
                        input.ConsumeIntegral<std::int16_t>(),
                        input.ConsumeIntegral<std::int16_t>(), trim);
}

}  // namespace fuzz
