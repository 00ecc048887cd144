// TickerText: the one line the ticker strip scrolls, rebuilt by every clock
// tick as one blank and an item per city. It never holds more than
// kTickerTextLimit characters: an append that would pass the limit is cut
// there, which only long day names from a names file can cause.
#pragma once

#include <cstddef>

inline constexpr std::size_t kTickerTextLimit = 1000;

// The text as it stands; always zero-terminated.
const char* TickerText();
// Back to one blank.
void ResetTickerText();
void AppendToTickerText(const char* text);
