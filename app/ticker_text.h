// TickerText: the one line the ticker strip scrolls, rebuilt by every clock
// tick as one blank and an item per city. It never holds more than
// kTickerTextLimit characters: an append that would pass the limit is cut
// there, which only long day names from a names file can cause.
#pragma once

#include <array>
#include <cstddef>

namespace app {

inline constexpr std::size_t kTickerTextLimit = 1000;

// The line's fixed buffer and its length, so an append needs no search for
// the end. The one line of the run is in the main window's record.
struct TickerLine {
  std::array<char, kTickerTextLimit + 1> text{' ', '\0'};
  std::size_t length = 1;
};

// The text as it stands; always zero-terminated.
const char* TickerText();
// Back to one blank.
void ResetTickerText();
void AppendToTickerText(const char* text);

}  // namespace app
