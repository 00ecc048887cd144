// The tick, the caption and the city items.
#include "app/clock_tick.h"

#include <array>
#include <cstring>
#include <span>

#include "app/city_labels.h"
#include "app/main_window_handle.h"
#include "app/main_window_values.h"
#include "app/night_shade.h"
#include "app/program_name.h"
#include "app/ticker_text.h"
#include "core/clock_state.h"
#include "data/cities.h"
#include "data/city_time.h"
#include "platform/gdi/gdi.h"
#include "text/picture_format.h"

namespace app {

namespace {

// Turns each timer tick into visible text. ClockTick moves the shared clock state on, and
// everything after it reads that state, so the update has to come first. The city texts come from
// CurrentCityTexts, which calls back into UpdateCityItem only when the minute or the international
// settings have changed. UpdateCityDisplay then hands those texts to DrawCityLabels at positions
// scaled to the client area.
constexpr const char* kCaptionTimePicture = "Hh:mm:sstt";
constexpr const char* kCaptionDatePicture = "MM/DD/yy";
constexpr const char* kCityTimePicture = "Hh:mmtt";
constexpr const char* kItemEnd = "............  ";

// Appends to a caption buffer, cut at its end.
void Append(char (&caption)[kCaptionSize], const char* text) {
  // With 90 characters already in the 96-byte buffer, at most 5 more are taken; strncat then adds
  // the terminator in the last byte.
  const std::size_t length = std::strlen(caption);
  std::strncat(caption, text, kCaptionSize - 1 - length);
}

}  // namespace

void BuildCaption(char (&caption)[kCaptionSize], const char* timeText) {
  const core::ClockState& clock = core::TheClockState();
  char weekday[text::kWeekdayNameSize];
  char date[text::kMaxPictureLength + 1];
  // The copy must come first: Append measures the string already in the buffer, and ClockTick
  // passes it uninitialised.
  std::strcpy(caption, kProgramName);
  Append(caption, "- ");
  Append(caption, text::WeekdayName(weekday, core::WeekdayOfDayNumber(clock.Today)));
  Append(caption, ", ");
  Append(caption, text::FormatDate(date, kCaptionDatePicture, clock.Today, text::Trim::DropBlanks));
  Append(caption, " ");
  Append(caption, timeText);
}

void ClockTick(HWND, UINT, UINT, DWORD) {
  ResetTickerText();
  core::UpdateClockState();
  char timeText[text::kMaxPictureLength + 1];
  text::FormatTime(timeText, kCaptionTimePicture, core::TheClockState().Now,
                   text::Trim::KeepBlanks);
  const HWND window = MainWindowHandle();
  // A minimised window keeps the program name that SizeResponse gave it as its caption, and no
  // labels are drawn on its icon.
  if (IsIconic(window)) return;
  char caption[kCaptionSize];
  BuildCaption(caption, timeText);
  // The map's new night goes under this tick's labels, not over them.
  if (TheMainWindowValues().nightShade) RefreshNightShade(window);
  UpdateCityDisplay();
  SetWindowText(window, caption);
}

const CityTexts& RefreshTickerText() {
  const CityTexts& texts = CurrentCityTexts();
  // A rebuild inside CurrentCityTexts has already filled TickerText, but a reused minute has not,
  // so both cases start again from the stored copy.
  ResetTickerText();
  AppendToTickerText(texts.ticker.data() + 1);  // after its leading blank
  return texts;
}

void UpdateCityDisplay() {
  const CityTexts& texts = RefreshTickerText();
  const HWND window = MainWindowHandle();
  const HDC dc = GetDC(window);
  RECT client;
  GetClientRect(window, &client);
  SetBkColor(dc, kLabelBackground);
  // The labels only point at the texts in the main window's record, which stay put while they are
  // drawn.
  std::array<CityLabel, kMaxCityLabels> labels;
  std::size_t count = 0;
  std::size_t index = 0;
  for (const data::CityRecord& city : data::TheCityTable()) {
    // A LabelX of 0.25 in a client area 630 pixels wide gives x = 157.
    if (city.OnMap() && index < kMaxCityLabels) {
      // Computed in floating point and truncated toward zero to a pixel.
      labels[count++] = {static_cast<int>(client.right * city.LabelX()),
                         static_cast<int>(client.bottom * city.LabelY()),
                         texts.times[index].data()};
    }
    // Counts cities off the map too, because the times are stored by place in the walk; count
    // numbers only the labels to draw.
    ++index;
  }
  DrawCityLabels(window, dc, std::span(labels).first(count));
  ReleaseDC(window, dc);
}

void UpdateCityItem(const data::CityRecord& city, char (&timeText)[kTimeTextSize]) {
  const core::ZonedTime zoned = data::CityTimeAndDate(city);
  text::FormatTime(timeText, kCityTimePicture, zoned.time, text::Trim::DropBlanks);
  char weekday[text::kWeekdayNameSize];
  text::WeekdayName(weekday, core::WeekdayOfDayNumber(zoned.date));
  // These pieces follow whatever TickerText holds, so a caller walking the cities resets it once
  // before the first.
  AppendToTickerText(city.Name());
  AppendToTickerText(weekday);
  AppendToTickerText(" ");
  AppendToTickerText(timeText);
  AppendToTickerText(kItemEnd);
}

}  // namespace app
