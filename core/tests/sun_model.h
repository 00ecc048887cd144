// A model of the sun of the tests' own, apart from the program's: the
// formulas of NOAA's solar calculator (Meeus's low-accuracy sun: mean
// longitude and anomaly in Julian centuries, equation of centre, apparent
// longitude, and the equation of time as a series in the obliquity and the
// orbit's eccentricity), good to about 0.01 degree; and the sun's height
// above the horizon at a place.
#pragma once

#include <chrono>
#include <cmath>

namespace sun_model {

struct Subsolar {
  double declination;  // radians
  double longitude;    // degrees east, -180 to 180
};

inline Subsolar SunAt(int year, unsigned month, unsigned day, double utcHours) {
  using namespace std::chrono;
  const double degree = std::acos(-1.0) / 180;
  const double daysFromJ2000 =
      static_cast<double>(
          (sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} -
           sys_days{std::chrono::year{2000} / January / 1})
              .count()) +
      (utcHours - 12) / 24;
  const double t = daysFromJ2000 / 36525;
  const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
  const double anomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double centre = std::sin(anomaly * degree) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                        std::sin(2 * anomaly * degree) * (0.019993 - 0.000101 * t) +
                        std::sin(3 * anomaly * degree) * 0.000289;
  const double node = 125.04 - 1934.136 * t;
  const double apparent = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(node * degree);
  const double meanObliquity =
      23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
  const double obliquity = meanObliquity + 0.00256 * std::cos(node * degree);
  const double declination = std::asin(std::sin(obliquity * degree) * std::sin(apparent * degree));
  const double y = std::pow(std::tan(obliquity * degree / 2), 2);
  const double l = meanLongitude * degree;
  const double m = anomaly * degree;
  const double equation = y * std::sin(2 * l) - 2 * eccentricity * std::sin(m) +
                          4 * eccentricity * y * std::sin(m) * std::cos(2 * l) -
                          0.5 * y * y * std::sin(4 * l) -
                          1.25 * eccentricity * eccentricity * std::sin(2 * m);  // radians
  double longitude = -15 * (utcHours - 12) - equation / degree;
  longitude -= 360 * std::floor((longitude + 180) / 360);
  return {declination, longitude};
}

// Degrees above the horizon at a latitude and longitude in degrees.
inline double SunHeight(const Subsolar& sun, double latitude, double longitude) {
  const double degree = std::acos(-1.0) / 180;
  const double hourAngle = (longitude - sun.longitude) * degree;
  return std::asin(std::sin(latitude * degree) * std::sin(sun.declination) +
                   std::cos(latitude * degree) * std::cos(sun.declination) * std::cos(hourAngle)) /
         degree;
}

}  // namespace sun_model
