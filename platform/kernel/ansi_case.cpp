// The Windows-named AnsiUpper/AnsiLower family over the character mapping of
// ansi_case.h, including the one-character form that Win16 programs reach by
// passing the character in the low word of a pointer with a zero segment.
#include "platform/kernel/ansi_case.h"

#include <cstdint>

#include "platform/kernel/kernel.h"

namespace {

using CharMap = unsigned char (*)(unsigned char) noexcept;

LPSTR MapText(LPSTR text, CharMap map) {
  const auto raw = reinterpret_cast<std::uintptr_t>(text);
  if ((raw >> 16) == 0) {
    // A character, not a string: the "segment" is zero.
    return reinterpret_cast<LPSTR>(
        static_cast<std::uintptr_t>(map(static_cast<unsigned char>(raw & 0xFFu))));
  }
  for (char* p = text; *p != '\0'; ++p) *p = static_cast<char>(map(static_cast<unsigned char>(*p)));
  return text;
}

UINT MapBuffer(LPSTR text, UINT length, CharMap map) {
  if (text == nullptr) return 0;
  for (UINT i = 0; i < length; ++i)
    text[i] = static_cast<char>(map(static_cast<unsigned char>(text[i])));
  return length;
}

}  // namespace

LPSTR AnsiUpper(LPSTR text) { return MapText(text, kernel::AnsiUpperChar); }
LPSTR AnsiLower(LPSTR text) { return MapText(text, kernel::AnsiLowerChar); }
UINT AnsiUpperBuff(LPSTR text, UINT length) {
  return MapBuffer(text, length, kernel::AnsiUpperChar);
}
UINT AnsiLowerBuff(LPSTR text, UINT length) {
  return MapBuffer(text, length, kernel::AnsiLowerChar);
}
