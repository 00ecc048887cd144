// Conversion between UTF-8, as a user's editor may save an INI file, and the
// single-byte Windows-1252 text that the emulated programs see.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

bool IsValidUtf8(std::string_view bytes);
// Characters that Windows-1252 lacks, and malformed sequences, become '?'.
std::string Utf8ToAnsi(std::string_view utf8);
// Whether well-formed UTF-8 text has a Windows-1252 byte for every
// character, so Utf8ToAnsi would replace none.
bool IsAnsiText(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace kernel
