// The tick's texts at 14:07:09 on Friday 5 March 1993 (LocalZone 8), the
// ticker line's limit with long day names, and Paris an hour ahead of
// London.
#include "app/clock_tick.h"

#include <cstring>
#include <string>

#include "app/tests/app_fixture.h"
#include "app/ticker_text.h"
#include "core/clock_state.h"
#include "data/cities.h"
#include "text/intl_settings.h"
#include "text/picture_format.h"

namespace app {

namespace {

// Sets a fixed local time in the fixture, has RefreshTickerText rebuild the ticker line, then
// compares the text read back through TickerText. The caption test instead formats the time itself
// and hands it to BuildCaption. Clock state and ticker line are shared program state, so a changed
// time shows only after another refresh. Expected hours go from local time to Greenwich by adding
// LocalZone, then to the city: 14:07 + 8 is 22:07, and Tokyo, nine hours on, has Saturday 7:07AM.
class ClockTickTest : public app_test::AppTest {
 protected:
  ClockTickTest() { SetClock(5, 3, 1993, 14, 7, 9); }
  // Cuts from the city's first occurrence to the next full stop, where the dots between items
  // begin; a city not in the line gives an empty string.
  static std::string Item(const std::string& city) {
    const std::string ticker = TickerText();
    const std::size_t at = ticker.find(city);
    return at == std::string::npos ? "" : ticker.substr(at, ticker.find('.', at) - at);
  }
};

TEST_F(ClockTickTest, CaptionShowsTheLocalWeekdayDateAndTime) {
  char timeText[kTimeTextSize];
  text::FormatTime(timeText, "Hh:mm:sstt", core::TheClockState().Now, text::Trim::KeepBlanks);
  char caption[kCaptionSize];
  BuildCaption(caption, timeText);
  EXPECT_STREQ(caption, "Kestrane Telra Clock - Friday, 3/5/93  2:07:09PM");
}

TEST_F(ClockTickTest, TickerTextHasOneItemPerCityInNameOrder) {
  RefreshTickerText();
  const std::string ticker = TickerText();
  // rfind with position 0 matches only at the start, so this is a prefix test; the leading blank
  // is the one ResetTickerText puts there.
  EXPECT_EQ(ticker.rfind(" Beijing,  Saturday 6:07AM............  Brisbane,  Saturday 8:07AM"
                         "............  Buenos Aires,  Friday 7:07PM............  Cairo,  "
                         "Saturday 12:07AM............  ",
                         0),
            0u)
      << ticker;
  const std::string tokyo = "Tokyo,  Saturday 7:07AM............  ";
  ASSERT_GE(ticker.size(), tokyo.size());
  EXPECT_EQ(ticker.substr(ticker.size() - tokyo.size()), tokyo);
  EXPECT_LE(ticker.size(), 916u);
}

TEST_F(ClockTickTest, LongDayNamesAreCutAtTheLimit) {
  text::IntlSettingsRecord settings = text::BuiltinIntlSettings();
  for (auto& name : settings.DayNames) name = "Fifteen letters";
  text::SetIntlSettings(settings);
  RefreshTickerText();
  EXPECT_EQ(std::strlen(TickerText()), kTickerTextLimit);
  // Without a reset before the rebuild, the full line would take no more text.
  RefreshTickerText();  // a second tick in the same minute: the same text
  EXPECT_EQ(std::strlen(TickerText()), kTickerTextLimit);
  EXPECT_EQ(std::string(TickerText()).rfind(" Beijing,  Fifteen letters 6:07AM", 0), 0u);
}

TEST_F(ClockTickTest, TextsFollowTheMinuteAndTheLocalZone) {
  // The reference is read again after later refreshes, so the record behind it must outlive the
  // call and be updated in place.
  const CityTexts& texts = RefreshTickerText();
  EXPECT_EQ(Item("Tokyo"), "Tokyo,  Saturday 7:07AM");
  SetClock(5, 3, 1993, 14, 7, 59);
  RefreshTickerText();
  EXPECT_EQ(Item("Tokyo"), "Tokyo,  Saturday 7:07AM");
  SetClock(5, 3, 1993, 14, 8, 0);
  RefreshTickerText();
  EXPECT_EQ(Item("Tokyo"), "Tokyo,  Saturday 7:08AM");
  // Tokyo is the last city of the walk, and labelled.
  EXPECT_STREQ(texts.times[data::TheCityTable().CityCount() - 1].data(), "7:08AM");
  core::ClockState& clock = core::TheClockState();
  // Zone and Greenwich time are set by hand and must agree: 14:08 - 5 is 9:08. The Greenwich date
  // stays Friday.
  clock.LocalZone = -5;  // the same local time is Greenwich 09:08
  clock.GmtTime = core::HmsToTimeOfDay(9, 8, 0);
  RefreshTickerText();
  EXPECT_EQ(Item("Tokyo"), "Tokyo,  Friday 6:08PM");
  EXPECT_EQ(Item("Seattle"), "Seattle,  Friday 1:08AM");
}

// Paris keeps Central European time, an hour ahead of London, also when
// that hour crosses midnight.
TEST_F(ClockTickTest, ParisIsAnHourAheadOfLondon) {
  struct Case {
    int localHour;
    int localMinute;
    const char* london;
    const char* paris;
  };
  const Case cases[] = {
      {14, 7, "London,  Friday 10:07PM", "Paris,  Friday 11:07PM"},
      {15, 30, "London,  Friday 11:30PM", "Paris,  Saturday 12:30AM"},
      {16, 15, "London,  Saturday 12:15AM", "Paris,  Saturday 1:15AM"},
  };
  for (const Case& c : cases) {
    SetClock(5, 3, 1993, c.localHour, c.localMinute, 0);
    RefreshTickerText();
    EXPECT_EQ(Item("London"), c.london);
    EXPECT_EQ(Item("Paris"), c.paris);
  }
}

}  // namespace

}  // namespace app
