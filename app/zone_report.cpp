// The zone report's text and box.
#include "app/zone_report.h"

#include <cstring>

#include "core/clock_state.h"
#include "data/zone_selection.h"
#include "data/zone_table.h"
#include "text/picture_format.h"

namespace app {

namespace {

// Needs `report` to be zero-terminated already, since both the end and the space left are found
// with strlen. strncat writes its terminator beyond the count it is given, so one byte is held
// back: with 100 characters in the 128, at most 27 more are copied and a longer text is cut there.
void Append(char (&report)[kZoneReportSize], const char* text) {
  std::strncat(report, text, kZoneReportSize - 1 - std::strlen(report));
}

}  // namespace

void FormatZoneReport(char (&report)[kZoneReportSize]) {
  const data::ZoneSelection& selection = data::TheZoneSelection();
  core::TimeOfDay time;
  core::DayNumber date;
  core::ZoneTimeAndDate(selection.SelectedBandOffset, time, date);
  // East of Greenwich the time runs up to the AM/PM text; elsewhere a blank
  // stands between them.
  const char* picture = selection.SelectedBandOffset > 0 ? "Hh:mmtt" : "Hh:mm tt";
  char timeText[text::kMaxPictureLength + 1];
  text::FormatTime(timeText, picture, time, text::Trim::KeepBlanks);
  char dateText[text::kMaxPictureLength + 1];
  text::FormatDate(dateText, "MM/DD/yy", date, text::Trim::DropBlanks);
  char weekday[text::kWeekdayNameSize];
  // Taken from the zone's own date, not the local one, so a zone already past midnight shows its
  // own day's name.
  text::WeekdayName(weekday, core::WeekdayOfDayNumber(date));
  // Must come before the first Append: ReportSelectedZone passes its buffer uninitialised.
  report[0] = '\0';
  Append(report, data::ZoneName(selection.SelectedBand));
  Append(report, " time zone. \r\n");
  Append(report, weekday);
  Append(report, ", ");
  Append(report, dateText);
  Append(report, " ");
  Append(report, timeText);
}

void ReportSelectedZone(HWND owner) {
  char report[kZoneReportSize];
  FormatZoneReport(report);
  MessageBox(owner, report, kZoneReportCaption, MB_OK);
}

}  // namespace app
