// The sun's apparent place from its mean longitude and mean anomaly, then
// the point under it from Greenwich time and the equation of time.
#include "core/sun_position.h"

#include <cmath>
#include <numbers>

namespace core {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// 1 January 2000, the formula's epoch, is day 146097 since 1600; its noon
// is the epoch itself.
constexpr double kEpochDay = 146097.0;

// An angle folded into -180 to 180 degrees.
double Folded(double degrees) { return degrees - 360.0 * std::floor((degrees + 180.0) / 360.0); }

}  // namespace

SubsolarPoint SunOverhead(DayNumber gmtDate, TimeOfDay gmtTime) {
  const double hours = gmtTime / 3600.0;
  const double days = gmtDate - kEpochDay + (hours - 12.0) / 24.0;
  const double meanLongitude = 280.460 + 0.9856474 * days;
  const double meanAnomaly = (357.528 + 0.9856003 * days) * kDegree;
  const double eclipticLongitude =
      (meanLongitude + 1.915 * std::sin(meanAnomaly) + 0.020 * std::sin(2.0 * meanAnomaly)) *
      kDegree;
  const double obliquity = (23.439 - 0.0000004 * days) * kDegree;
  const double rightAscension =
      std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude), std::cos(eclipticLongitude)) /
      kDegree;
  const double declination = std::asin(std::sin(obliquity) * std::sin(eclipticLongitude)) / kDegree;
  // How far the true sun runs ahead of the mean sun, in degrees of turn.
  const double equationOfTime = Folded(meanLongitude - rightAscension);
  // Noon is where the sun's hour angle is 0: 15 degrees an hour from
  // Greenwich, moved by the equation of time.
  return {declination, Folded(15.0 * (12.0 - hours) - equationOfTime)};
}

}  // namespace core
