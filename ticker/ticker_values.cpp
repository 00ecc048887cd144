// The one ticker record of the process, and the accessors that read it.
#include "ticker/ticker_values.h"

namespace ticker {

TickerValues& TheTickerValues() {
  static TickerValues values;
  return values;
}

void ResetTickerValues() { TheTickerValues() = TickerValues{}; }

TickerState& TheTickerState() { return TheTickerValues().strip; }

std::uint16_t& SpeedPosition() { return TheTickerValues().speedPosition; }

}  // namespace ticker
