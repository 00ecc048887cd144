// The system colours' reader on an arbitrary WIN.INI: every colour comes
// out as its default or as a colour that a [colors] value gives, and a
// value the parser takes is three numbers that read back as the same colour.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/fuzz_machine.h"
#include "fuzz/max_length.h"
#include "platform/gdi/sys_colors.h"
#include "platform/kernel/ini_file.h"
#include "platform/kernel/machine_context.h"

namespace {

using fuzz::Check;

// The system colours, COLOR_SCROLLBAR to COLOR_BTNHIGHLIGHT.
constexpr int kColorCount = COLOR_BTNHIGHLIGHT + 1;

std::string PlainForm(COLORREF color) {
  return std::to_string(GetRValue(color)) + ' ' + std::to_string(GetGValue(color)) + ' ' +
         std::to_string(GetBValue(color));
}

// The parser on one value: what it takes has a plain form of its own.
void CheckValue(std::string_view value) {
  const std::optional<COLORREF> color = gdi::ParseColorValue(value);
  if (!color) return;
  Check(value.find_first_not_of("0123456789 \t") == std::string_view::npos);
  Check(gdi::ParseColorValue(PlainForm(*color)) == color);
}

}  // namespace

// A WIN.INI up to one byte past what a profile may hold.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::SetDefaultMaxLength(argc, argv, kernel::kMaxProfileBytes + 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckValue(bytes);
  fuzz::WriteFuzzFile(fuzz::FuzzMachineRoot() / "WINDOWS" / "WIN.INI", bytes);
  // Every input starts from the default scheme.
  kernel::TheMachineContext().Reset();
  std::array<COLORREF, kColorCount> defaults{};
  for (int i = 0; i < kColorCount; ++i) defaults[static_cast<std::size_t>(i)] = GetSysColor(i);
  gdi::ReadSysColorsFromProfile();

  // The colours that some [colors] value of the file gives.
  const kernel::IniFile file = kernel::IniFile::Parse(bytes);
  std::set<COLORREF> given;
  for (const std::string& key : file.KeysOf("colors")) {
    const std::string value = file.Find("colors", key).value_or("");
    CheckValue(value);
    if (const std::optional<COLORREF> color = gdi::ParseColorValue(value)) given.insert(*color);
  }
  for (int i = 0; i < kColorCount; ++i) {
    const COLORREF color = GetSysColor(i);
    Check(color == defaults[static_cast<std::size_t>(i)] || given.contains(color));
  }
  return 0;
}
