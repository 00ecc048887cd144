// Windows-1252, the ANSI code page of the program's texts, to Unicode for
// glyph lookup.
#pragma once

#include <cstdint>

namespace gdi {

// The five bytes that the code page leaves undefined give U+FFFD.
char32_t UnicodeFromAnsi(std::uint8_t byte);

}  // namespace gdi
