// FormatTime: a TimeOfDay through a picture of h, m, s and AM/PM runs.
#include "text/intl_settings.h"
#include "text/picture_fields.h"
#include "text/picture_format.h"
#include "text/text_utils.h"

namespace text {

char* FormatTime(std::span<char> destination, const char* picture, core::TimeOfDay time,
                 Trim trim) {
  if (destination.empty()) return destination.data();
  const detail::PictureBuffer pattern = detail::StartText(destination, picture);
  char* const dest = destination.data();
  const IntlSettingsRecord& settings = IntlSettings();
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
  core::TimeOfDayToHms(time, hour, minute, second);

  const bool bad = time == core::kNoTime;
  const char* am = settings.AmText.data();
  const char* pm = settings.PmText.data();
  const int amPmRun = CharPos(dest, 't');
  const char* chosen = hour >= 12 ? pm : am;
  int shownHour = hour;
  if (amPmRun >= 0 && am[0] != '\0' && pm[0] != '\0') {
    shownHour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
  }

  if (bad) {
    detail::ReplaceLetter(dest, 'h', ' ');
    detail::ReplaceLetter(dest, 'm', ' ');
    detail::ReplaceLetter(dest, 's', ' ');
  } else {
    FillField(dest, 'h', shownHour);
    FillField(dest, 'm', minute);
    FillField(dest, 's', second);
  }
  detail::ReplaceChar(dest, ':', settings.TimeSeparator);

  if (amPmRun >= 0) {
    if ((am[0] == '\0' && pm[0] == '\0') || (bad && am[0] == '\0')) {
      for (int i = amPmRun; dest[i] != '\0'; ++i) {
        if (dest[i] == 't') dest[i] = ' ';
      }
    } else {
      // The places of the run that a short text does not reach become
      // blanks, which trimming drops, rather than stray 't' letters.
      const char* text = chosen;  // a bad time splits as midnight: AmText
      for (int i = amPmRun; dest[i] == 't'; ++i) dest[i] = *text != '\0' ? *text++ : ' ';
    }
  }

  if (trim == Trim::DropBlanks && !bad) TrimText(pattern.data(), dest);
  return dest;
}

}  // namespace text
