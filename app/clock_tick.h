// The once-a-second clock tick: the clock values, the caption with the
// local weekday, date and time, TickerText from all cities, and the time
// labels of the cities marked for the map. While the main window is
// minimised only the clock values move on.
#pragma once

#include <cstddef>

#include "data/city_record.h"
#include "platform/user/user.h"

// Room for the longest caption and item texts (day names of 15 characters).
inline constexpr std::size_t kCaptionSize = 96;
inline constexpr std::size_t kTimeTextSize = 24;

// Where a tick draws its labels: the main window's device context and
// client rectangle.
struct LabelCanvas {
  HDC dc;
  RECT client;
};

// The clock timer's procedure; none of its parameters is read.
void ClockTick(HWND window, UINT message, UINT id, DWORD time);

// The caption for the current clock values: the program name, "- ", the
// weekday, ", ", the date ("MM/DD/yy", trimmed), " " and `timeText`.
void BuildCaption(char (&caption)[kCaptionSize], const char* timeText);

// Labels and ticker items for every city, on one device context.
void UpdateCityDisplay();

// Appends the city's item to TickerText and, when the city is marked for
// the map and a canvas is given, draws its label; `index` is the city's
// place in the walk.
void UpdateCityItem(const data::CityRecord& city, std::size_t index, const LabelCanvas* canvas);
