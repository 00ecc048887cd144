// The ticker line, kept in the main window's record.
#include "app/ticker_text.h"

#include <algorithm>
#include <cstring>

#include "app/main_window_values.h"

namespace app {

namespace {

// Builds the ticker line in a fixed buffer: a reset leaves one blank, and appends copy behind the
// stored length, keeping the text terminated.
TickerLine& Line() { return TheMainWindowValues().tickerText; }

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
  // Text beyond the limit is dropped; length must not exceed it, or this unsigned subtraction
  // wraps.
  const std::size_t count = std::min(std::strlen(text), kTickerTextLimit - line.length);
  std::memcpy(line.text.data() + line.length, text, count);
  line.length += count;
  line.text[line.length] = '\0';
}

}  // namespace app
