// Windows 3.x ANSI (Windows-1252) case mapping of single characters: a-z
// and the accented Latin-1 letters. Characters without a capital in the 3.x
// ANSI set (sharp s, y with diaeresis) and the 0x80-0x9F range stay as they
// are, as the 3.x language driver left them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kernel {

constexpr unsigned char AnsiUpperChar(unsigned char c) noexcept {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  return c;
}

constexpr unsigned char AnsiLowerChar(unsigned char c) noexcept {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  return c;
}

static_assert(AnsiUpperChar(0xE9) == 0xC9 && AnsiUpperChar(0xFF) == 0xFF &&
              AnsiUpperChar(0xDF) == 0xDF);
static_assert(AnsiUpperChar(0xF7) == 0xF7 && AnsiLowerChar(0xD7) == 0xD7 &&
              AnsiLowerChar(0xC0) == 0xE0);

// Equal without regard to ANSI case.
constexpr bool AnsiEqualNoCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AnsiUpperChar(static_cast<unsigned char>(a[i])) !=
        AnsiUpperChar(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

inline std::string AnsiUpperCopy(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace kernel
