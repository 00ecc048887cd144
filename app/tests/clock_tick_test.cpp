// The tick's texts at 14:07:09 on Friday 5 March 1993 (LocalZone 8), the
// ticker line's limit with long day names, and the city labels on a screen:
// their places and the cover of a shorter text's leftover.
#include "app/clock_tick.h"

#include <cstring>
#include <string>

#include "app/city_labels.h"
#include "app/tests/app_fixture.h"
#include "app/ticker_text.h"
#include "core/clock_state.h"
#include "data/cities.h"
#include "text/intl_settings.h"
#include "text/picture_format.h"

namespace {

class ClockTickTest : public app_test::AppTest {
 protected:
  ClockTickTest() { SetClock(5, 3, 1993, 14, 7, 9); }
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
  RefreshTickerText();  // a second tick in the same minute: the same text
  EXPECT_EQ(std::strlen(TickerText()), kTickerTextLimit);
  EXPECT_EQ(std::string(TickerText()).rfind(" Beijing,  Fifteen letters 6:07AM", 0), 0u);
}

TEST_F(ClockTickTest, TextsFollowTheMinuteAndTheLocalZone) {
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
  clock.LocalZone = -5;  // the same local time is Greenwich 09:08
  clock.GmtTime = core::HmsToTimeOfDay(9, 8, 0);
  RefreshTickerText();
  EXPECT_EQ(Item("Tokyo"), "Tokyo,  Friday 6:08PM");
  EXPECT_EQ(Item("Seattle"), "Seattle,  Friday 1:08AM");
}

class CityLabelTest : public app_test::AppTest {
 protected:
  CityLabelTest() : m_dc(CreateDC("Display", nullptr, nullptr, nullptr)) {
    SetBkColor(m_dc, kLabelBackground);
  }
  ~CityLabelTest() override { DeleteDC(m_dc); }
  // The screen pixel as a COLORREF.
  COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }
  int WidthOf(const char* text) const {
    return LOWORD(GetTextExtent(m_dc, text, static_cast<int>(std::strlen(text))));
  }
  int Height() const { return HIWORD(GetTextExtent(m_dc, "0", 1)); }
  void FillScreen(COLORREF color) {
    const HBRUSH brush = CreateSolidBrush(color);
    const RECT all{0, 0, m_screen.Width(), m_screen.Height()};
    FillRect(m_dc, &all, brush);
    DeleteObject(brush);
  }
  // True when every pixel of the rectangle has `color`.
  bool AllOf(const RECT& rect, COLORREF color) const {
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        if (At(x, y) != color) return false;
      }
    }
    return true;
  }

  HDC m_dc;
};

TEST_F(CityLabelTest, ShorterTextCoversTheLongerOnesLeftover) {
  FillScreen(RGB(0, 128, 0));
  ForgetCityLabelsWithin(RECT{0, 0, m_screen.Width(), m_screen.Height()});
  DrawCityLabel(m_dc, 3, 40, 50, "12:59PM");
  const int longer = WidthOf("12:59PM");
  const int shorter = WidthOf("1:00PM");
  ASSERT_LT(shorter, longer);
  const RECT leftover{40 + shorter, 50, 40 + longer, 50 + Height()};
  EXPECT_FALSE(AllOf(leftover, kLabelBackground)) << "the longer text's end lies there";
  DrawCityLabel(m_dc, 3, 40, 50, "1:00PM");
  EXPECT_TRUE(AllOf(leftover, kLabelBackground));
  // Nothing beyond the old label is touched.
  EXPECT_EQ(At(40 + longer, 50), RGB(0, 128, 0));
  EXPECT_EQ(At(40, 50 + Height()), RGB(0, 128, 0));
}

TEST_F(CityLabelTest, LabelWipedByAPaintOrMovedCoversNothingExtra) {
  FillScreen(RGB(0, 128, 0));
  DrawCityLabel(m_dc, 4, 40, 50, "12:59PM");
  DrawCityLabel(m_dc, 5, 40, 90, "12:59PM");
  FillScreen(RGB(0, 128, 0));  // the map painted over both
  ForgetCityLabelsWithin(RECT{0, 0, m_screen.Width(), 80});
  DrawCityLabel(m_dc, 4, 40, 50, "1:00PM");
  EXPECT_EQ(At(40 + WidthOf("1:00PM") + 1, 52), RGB(0, 128, 0));
  DrawCityLabel(m_dc, 5, 60, 90, "1:00PM");  // another place: a new label
  EXPECT_EQ(At(60 + WidthOf("1:00PM") + 1, 92), RGB(0, 128, 0));
}

}  // namespace
