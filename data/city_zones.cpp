// Our own table of the cities' tz zones. Each city is the zone's own town or
// lies in it; Greenwich names the meridian, not a town, so it stays at UTC.
#include "data/city_zones.h"

#include <array>

#include "data/city_table.h"

namespace data {

namespace {

struct CityZone {
  const char* city;
  const char* zone;
};

constexpr std::array<CityZone, 22> kCityZones{{
    {"Beijing,  ", "Asia/Shanghai"},
    {"Brisbane,  ", "Australia/Brisbane"},
    {"Buenos Aires,  ", "America/Argentina/Buenos_Aires"},
    {"Cairo,  ", "Africa/Cairo"},
    {"Casablanca,  ", "Africa/Casablanca"},
    {"Chicago,  ", "America/Chicago"},
    {"Denver,  ", "America/Denver"},
    {"Greenwich,  ", "Etc/UTC"},
    {"Hong Kong,  ", "Asia/Hong_Kong"},
    {"Honolulu,  ", "Pacific/Honolulu"},
    {"Jerusalem,  ", "Asia/Jerusalem"},
    {"Johannesburg,  ", "Africa/Johannesburg"},
    {"London,  ", "Europe/London"},
    {"Los Angeles,  ", "America/Los_Angeles"},
    {"Mecca,  ", "Asia/Riyadh"},
    {"Moscow,  ", "Europe/Moscow"},
    {"New York,  ", "America/New_York"},
    {"Paris,  ", "Europe/Paris"},
    {"Rio de Janeiro, ", "America/Sao_Paulo"},
    {"San Francisco,  ", "America/Los_Angeles"},
    {"Seattle,  ", "America/Los_Angeles"},
    {"Tokyo,  ", "Asia/Tokyo"},
}};

}  // namespace

const char* CityZoneName(const char* cityName) {
  for (const CityZone& entry : kCityZones) {
    if (CompareCityNames(entry.city, cityName) == 0) return entry.zone;
  }
  return nullptr;
}

}  // namespace data
