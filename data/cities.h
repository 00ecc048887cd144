// The 22 cities the clock shows, and the one process-wide table of them.
#pragma once

#include "data/city_table.h"

namespace data {

// A new table holding the 22 cities.
CityTable BuildCityTable();

// The process-wide table: built by BuildCityTable on the first call (the
// main window makes that call while it is constructed), never changed after
// and kept until the process ends.
const CityTable& TheCityTable();

}  // namespace data
