// The ticker line's fixed buffer and its length, so an append needs no
// search for the end.
#include "app/ticker_text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct TickerLine {
  std::array<char, kTickerTextLimit + 1> text{' ', '\0'};
  std::size_t length = 1;
};

TickerLine& Line() {
  static TickerLine line;
  return line;
}

}  // namespace

const char* TickerText() { return Line().text.data(); }

void ResetTickerText() {
  TickerLine& line = Line();
  line.text[0] = ' ';
  line.text[1] = '\0';
  line.length = 1;
}

void AppendToTickerText(const char* text) {
  TickerLine& line = Line();
  const std::size_t count = std::min(std::strlen(text), kTickerTextLimit - line.length);
  std::memcpy(line.text.data() + line.length, text, count);
  line.length += count;
  line.text[line.length] = '\0';
}
