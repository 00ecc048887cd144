// Where each of the 22 cities is in the tz database: the zone whose rules,
// daylight saving included, give the city's real time when RealTime is on.
#pragma once

namespace data {

// The zone name (e.g. "Asia/Shanghai") of the city named as in the city
// table, compared as the table compares names; nullptr for any other name.
const char* CityZoneName(const char* cityName);

}  // namespace data
