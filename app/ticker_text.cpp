// The ticker line's fixed buffer and its length, so an append needs no
// search for the end.
#include "app/ticker_text.h"

#include <array>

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
  while (*text != '\0' && line.length < kTickerTextLimit) line.text[line.length++] = *text++;
  line.text[line.length] = '\0';
}
