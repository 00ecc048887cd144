// The system colours' scheme: the default one, and the user's own read
// from WIN.INI's [colors] section when the window system starts.
#pragma once

#include <optional>
#include <string_view>

#include "platform/gdi/gdi.h"

namespace gdi {

// A [colors] value: three whole numbers 0..255 (red, green, blue) separated
// by blanks, with nothing else. A sign, a fourth word, a number above 255
// or anything not a digit make it malformed, and then nothing comes back.
std::optional<COLORREF> ParseColorValue(std::string_view value);

// Sets every system colour from its [colors] key of WIN.INI; a key that is
// missing or malformed keeps that colour's default.
void ReadSysColorsFromProfile();

}  // namespace gdi
