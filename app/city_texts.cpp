// The one minute's texts and what they were made from, kept in the main
// window's record.
#include "app/city_texts.h"

#include <cstring>
#include <type_traits>

#include "app/clock_tick.h"
#include "app/main_window_values.h"
#include "core/clock_state.h"
#include "data/cities.h"
#include "text/intl_settings.h"

namespace app {

namespace {

// Compared byte for byte, which needs a record without padding.
static_assert(std::has_unique_object_representations_v<text::IntlSettingsRecord>);

}  // namespace

const CityTexts& CurrentCityTexts() {
  CityTexts& texts = TheMainWindowValues().cityTexts;
  CityTextsSource& madeFrom = TheMainWindowValues().cityTextsSource;
  const core::ClockState& clock = core::TheClockState();
  const text::IntlSettingsRecord& intl = text::IntlSettings();
  if (madeFrom.gmtDate == clock.GmtDate && madeFrom.gmtMinute == clock.GmtTime / 60 &&
      std::memcmp(&madeFrom.intl, &intl, sizeof intl) == 0) {
    return texts;
  }
  ResetTickerText();
  std::size_t index = 0;
  for (const data::CityRecord& city : data::TheCityTable()) {
    char timeText[kTimeTextSize];
    UpdateCityItem(city, timeText);
    if (index < kMaxCityLabels) std::memcpy(texts.times[index].data(), timeText, kTimeTextSize);
    ++index;
  }
  std::memcpy(texts.ticker.data(), TickerText(), std::strlen(TickerText()) + 1);
  madeFrom = CityTextsSource{clock.GmtDate, clock.GmtTime / 60, intl};
  return texts;
}

}  // namespace app
