// The city walk's texts for one minute: TickerText as the walk over all 22
// cities leaves it, and each city's time text for its label. Every zone
// offset is whole minutes (whole hours unless RealTime is on) and the tz
// rules change at whole minutes, so all texts change together when
// Greenwich time passes a minute; a tick within the same minute, with the same names
// and separators, reuses the last walk instead of formatting 22 times.
#pragma once

#include <array>

#include "app/city_labels.h"
#include "app/ticker_text.h"
#include "core/calendar.h"
#include "core/time_of_day.h"
#include "text/intl_settings.h"

namespace app {

inline constexpr std::size_t kTimeTextSize = 24;

struct CityTexts {
  std::array<char, kTickerTextLimit + 1> ticker{};
  // By the city's place in the walk.
  std::array<std::array<char, kTimeTextSize>, kMaxCityLabels> times{};
};

// What the texts were made from.
struct CityTextsSource {
  core::DayNumber gmtDate = core::kNoDayNumber;
  core::TimeOfDay gmtMinute = core::kNoTime;
  text::IntlSettingsRecord intl;
};

// The texts for the current clock values; walks the cities (through
// UpdateCityItem, which rebuilds TickerText) when they have changed.
const CityTexts& CurrentCityTexts();

}  // namespace app
