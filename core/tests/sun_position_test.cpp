// The subsolar point against the tests' own model of the sun, over two
// years at several hours of the day, and at the solstices and equinoxes
// where the answer is known. Both formulas are good to about 0.01 degree
// this century; 0.05 degree is the bound.
#include "core/sun_position.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/tests/sun_model.h"

namespace core {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

double LongitudeApart(double a, double b) {
  const double apart = std::fmod(std::abs(a - b), 360.0);
  return std::min(apart, 360.0 - apart);
}

TEST(SunPositionTest, AgreesWithAnIndependentModelThroughTheYear) {
  for (const int year : {2026, 2028}) {
    const int days = year == 2028 ? 366 : 365;
    const DayNumber first = DateToDayNumber(1, 1, static_cast<std::int16_t>(year));
    for (int day = 1; day <= days; day += 3) {
      for (const int hour : {0, 5, 12, 18, 23}) {
        const SubsolarPoint sun =
            SunOverhead(first + day - 1, HmsToTimeOfDay(static_cast<std::uint8_t>(hour), 30, 0));
        std::int16_t d = 0;
        std::int16_t m = 0;
        std::int16_t y = 0;
        DayNumberToDate(first + day - 1, d, m, y);
        const sun_model::Subsolar model =
            sun_model::SunAt(y, static_cast<unsigned>(m), static_cast<unsigned>(d), hour + 0.5);
        EXPECT_NEAR(sun.latitude, model.declination / kDegree, 0.05) << year << " day " << day;
        EXPECT_LT(LongitudeApart(sun.longitude, model.longitude), 0.05)
            << year << " day " << day << " " << hour << "h: " << sun.longitude << " vs "
            << model.longitude;
        EXPECT_GE(sun.longitude, -180.0);
        EXPECT_LE(sun.longitude, 180.0);
      }
    }
  }
}

TEST(SunPositionTest, SolsticesAndEquinoxes) {
  struct Case {
    int day;
    int month;
    double latitude;
  };
  // 2026: equinoxes on 20 March and 23 September, solstices on 21 June
  // and 21 December; the sun's declination at noon UTC then.
  const Case cases[] = {{20, 3, 0.0}, {21, 6, 23.44}, {23, 9, 0.0}, {21, 12, -23.44}};
  for (const Case& c : cases) {
    const SubsolarPoint sun = SunOverhead(
        DateToDayNumber(static_cast<std::int16_t>(c.day), static_cast<std::int16_t>(c.month), 2026),
        HmsToTimeOfDay(12, 0, 0));
    EXPECT_NEAR(sun.latitude, c.latitude, 0.4) << c.day << "/" << c.month;
    // At noon UTC the sun is within the equation of time (at most about
    // 16 minutes, 4 degrees) of the Greenwich meridian.
    EXPECT_LT(std::abs(sun.longitude), 4.5) << c.day << "/" << c.month;
  }
}

}  // namespace
}  // namespace core
