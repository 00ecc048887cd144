// The ticker's process-wide values in one record: the strip's state, the
// setup dialog's speed position and the local zone's name. The main
// window's constructor resets the record where it sets the strip going, so
// every run in a process starts from the same values. The rest of the
// program reaches the values through TheTickerState, SpeedPosition and
// LocalZoneName.
#pragma once

#include <array>
#include <cstdint>

#include "ticker/local_zone_name.h"
#include "ticker/ticker_speed.h"
#include "ticker/ticker_strip.h"

namespace ticker {

struct TickerValues {
  TickerState strip;
  std::uint16_t speedPosition = kDefaultSpeedPosition;
  std::array<char, kLocalZoneNameSize> localZoneName{};
};

// The one record of the process.
TickerValues& TheTickerValues();
// Back to the values every run starts with.
void ResetTickerValues();

}  // namespace ticker
