// A city's time and date from the current clock values: its fixed zone
// offset, or with RealTime on the time of its own place by its tz zone's
// rules (a city whose zone the database lacks keeps its fixed offset).
#pragma once

#include "core/clock_state.h"
#include "data/city_record.h"

namespace data {

core::ZonedTime CityTimeAndDate(const CityRecord& city);

}  // namespace data
