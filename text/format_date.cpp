// FormatDate and FormatDateParts: a date through a picture of month, day,
// year, name and literal runs.
#include <cstring>

#include "text/intl_settings.h"
#include "text/picture_fields.h"
#include "text/picture_format.h"

namespace text {
namespace {

// Placeholders are looked up in the untouched picture, not in dest, where a name already filled in
// may hold the same letters, as August holds a g.
void FillLiterals(const char* picture, char* dest) {
  if (std::strpbrk(picture, "fgh") == nullptr) return;  // the usual case: no placeholders
  const IntlSettingsRecord& settings = IntlSettings();
  FillLiteral(picture, dest, 'f', settings.DateLiterals[0].data());
  FillLiteral(picture, dest, 'g', settings.DateLiterals[1].data());
  FillLiteral(picture, dest, 'h', settings.DateLiterals[2].data());
}

}  // namespace

char* FormatDateParts(std::span<char> destination, const char* picture, std::int16_t day,
                      std::int16_t month, std::int16_t year, Trim trim) {
  // There is no room even for a terminator here, and StartText would wrap when it takes one from
  // the size.
  if (destination.empty()) return destination.data();
  const detail::PictureBuffer pattern = detail::StartText(destination, picture);
  char* const dest = destination.data();
  year = core::ExpandYear(year);
  const core::Weekday weekday = core::WeekdayOfDate(day, month, year);
  // Numbers go in before names, and the month name before the weekday, because each search runs
  // over dest: with Monday already written, a search for d or n could land inside it.
  FillField(dest, 'm', month);
  FillField(dest, 'd', day);
  FillField(dest, 'y', year);
  FillField(dest, 'n', month);
  FillField(dest, 'w', weekday);
  detail::ReplaceChar(dest, '/', IntlSettings().DateSeparator);
  // Literals follow the fields and the separator, so letters and slashes in the user's own text
  // stay as they are.
  FillLiterals(pattern.data(), dest);
  if (trim == Trim::DropBlanks) TrimText(pattern.data(), dest);
  return dest;
}

char* FormatDate(std::span<char> destination, const char* picture, core::DayNumber dayNumber,
                 Trim trim) {
  if (dayNumber != core::kNoDayNumber) {
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::int16_t year = 0;
    core::DayNumberToDate(dayNumber, day, month, year);
    return FormatDateParts(destination, picture, day, month, year, trim);
  }
  // A bad date: blanks for every field, the literals and separators still
  // written, and never trimmed.
  if (destination.empty()) return destination.data();
  const detail::PictureBuffer pattern = detail::StartText(destination, picture);
  char* const dest = destination.data();
  // Blanks each copy of a letter in either case, and must precede the literals, whose own letters
  // would be lost.
  for (const char letter : {'m', 'n', 'd', 'y', 'w'}) detail::ReplaceLetter(dest, letter, ' ');
  FillLiterals(pattern.data(), dest);
  detail::ReplaceChar(dest, '/', IntlSettings().DateSeparator);
  return dest;
}

}  // namespace text
