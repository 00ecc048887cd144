// The once-a-second clock tick: the clock values, the caption with the
// local weekday, date and time, TickerText from all cities, and the time
// labels of the cities marked for the map. While the main window is
// minimised only the clock values move on.
#pragma once

#include <cstddef>

#include "app/city_texts.h"
#include "data/city_record.h"
#include "platform/user/user.h"

namespace app {

// Room for the longest caption (day names of 15 characters).
inline constexpr std::size_t kCaptionSize = 96;

// The clock timer's procedure; none of its parameters is read.
void ClockTick(HWND window, UINT message, UINT id, DWORD time);

// The caption for the current clock values: the program name, "- ", the
// weekday, ", ", the date ("MM/DD/yy", trimmed), " " and `timeText`.
void BuildCaption(char (&caption)[kCaptionSize], const char* timeText);

// TickerText from all cities for the current clock values; gives the
// texts it came from.
const CityTexts& RefreshTickerText();

// TickerText and the labels of the cities marked for the map, on one
// device context of the main window.
void UpdateCityDisplay();

// Appends the city's item to TickerText and gives its time text, the text
// of its label.
void UpdateCityItem(const data::CityRecord& city, char (&timeText)[kTimeTextSize]);

}  // namespace app
