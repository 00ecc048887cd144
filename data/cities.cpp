// The cities and their map labels. Band is the city list's grouping and is
// kept as given even where it is not the band of the city's offset.
#include "data/cities.h"

#include <array>
#include <cstdint>

namespace data {

namespace {

struct CityRow {
  const char* name;
  std::int16_t utcOffset;
  std::int16_t band;
  bool onMap;
  double labelX;
  double labelY;
};

// In the order they are added; the table sorts them. Paris and London share
// a label position, as do Honolulu and Jerusalem: only one of each pair is
// on the map.
constexpr std::array<CityRow, 22> kCities{{
    {"Seattle,  ", -8, 10, true, 0.41, 0.36},       {"Rio de Janeiro, ", -3, 17, false, 0.30, 0.30},
    {"Los Angeles,  ", -8, 10, false, 0.50, 0.50},  {"San Francisco,  ", -8, 10, false, 0.70, 0.60},
    {"Denver,  ", -7, 7, false, 0.90, 0.70},        {"Chicago,  ", -6, 6, false, 0.11, 0.80},
    {"New York,  ", -5, 5, true, 0.54, 0.40},       {"Hong Kong,  ", 8, 2, true, 0.06, 0.48},
    {"Buenos Aires,  ", -3, 17, false, 0.17, 0.25}, {"Greenwich,  ", 0, 1, false, 0.19, 0.35},
    {"Beijing,  ", 8, 3, false, 0.21, 0.45},        {"Cairo,  ", 2, 17, false, 0.23, 0.55},
    {"Casablanca,  ", 0, 17, false, 0.25, 0.65},    {"Paris,  ", 1, 17, false, 0.70, 0.33},
    {"London,  ", 0, 17, true, 0.70, 0.33},         {"Johannesburg,  ", 2, 15, true, 0.81, 0.67},
    {"Tokyo,  ", 9, 3, true, 0.14, 0.43},           {"Brisbane,  ", 10, 4, true, 0.18, 0.69},
    {"Honolulu,  ", -10, 7, true, 0.29, 0.50},      {"Moscow,  ", 3, 19, true, 0.82, 0.31},
    {"Jerusalem,  ", 2, 15, false, 0.29, 0.50},     {"Mecca,  ", 3, 19, false, 0.80, 0.27},
}};

}  // namespace

CityTable BuildCityTable() {
  CityTable table;
  for (const CityRow& row : kCities) {
    table.AddCity(std::make_unique<CityRecord>(row.name, row.utcOffset, row.band, row.onMap,
                                               row.labelX, row.labelY));
  }
  return table;
}

const CityTable& TheCityTable() {
  static const CityTable table = BuildCityTable();
  return table;
}

}  // namespace data
