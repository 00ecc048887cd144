// Where the sun stands overhead at a Greenwich date and time: the subsolar
// point, from the sun's declination and the equation of time (the
// astronomical almanac's low-precision formula, good to about 0.01 degree
// for this century). The map's night side is drawn from it.
#pragma once

#include "core/calendar.h"
#include "core/time_of_day.h"

namespace core {

struct SubsolarPoint {
  double latitude;   // degrees, north positive: the sun's declination
  double longitude;  // degrees, east positive, -180 to 180
};

SubsolarPoint SunOverhead(DayNumber gmtDate, TimeOfDay gmtTime);

}  // namespace core
