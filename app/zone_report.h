// The report of the selected zone that a double-click on the map opens:
// the zone's name and its weekday, date and time, from the clock values of
// the last tick.
#pragma once

#include <cstddef>

#include "platform/user/user.h"

namespace app {

// The zone name (up to 37 characters), the fixed texts, a day name of up
// to 15 characters, the date and the time fit with room to spare.
inline constexpr std::size_t kZoneReportSize = 128;
inline constexpr const char* kZoneReportCaption = "The Time is...";

// The message text for the selected band.
void FormatZoneReport(char (&report)[kZoneReportSize]);

// Shows it in a message box owned by `owner`.
void ReportSelectedZone(HWND owner);

}  // namespace app
