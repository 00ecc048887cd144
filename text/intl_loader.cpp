// Reading the international settings and preparing the long date picture.
#include "text/intl_loader.h"

#include <cstdio>

#include "platform/kernel/kernel.h"
#include "text/text_utils.h"

namespace text {
namespace {

constexpr const char* kNamesFile = "ZERARA.INI";

// A separator key present with an empty value would make the separator the
// terminator, ending every text at its first separator; the built-in one
// stays instead.
void ReadSeparator(const char* key, const char* fallback, char& separator) {
  char value[6] = {};
  GetProfileString("intl", key, fallback, value, sizeof value);
  if (value[0] != '\0') separator = value[0];
}

// From pos on, every consecutive from becomes to.
void RewriteRun(char* picture, int pos, char from, char to) {
  for (; pos >= 0 && picture[pos] == from; ++pos) picture[pos] = to;
}

}  // namespace

void CutLiteral(IntlSettingsRecord& settings, char placeholder, int slot) {
  auto& literal = settings.DateLiterals[static_cast<std::size_t>(slot - 1)];
  literal.fill('\0');
  char* picture = settings.LongDatePicture.data();
  const int pos = CharPos(picture, '\'');
  if (pos < 0) return;
  DeleteChar(picture, pos);
  std::size_t taken = 0;
  int at = pos;
  while (picture[at] != '\'') {
    // No closing apostrophe: the literal runs to the end of the picture,
    // as the user evidently meant text there, not field letters.
    if (picture[at] == '\0') return;
    if (taken < kMaxLiteralLength) {
      literal[taken++] = picture[at];
      picture[at++] = placeholder;
    } else {
      DeleteChar(picture, at);
    }
  }
  DeleteChar(picture, at);
}

void PrepareLongDatePicture(IntlSettingsRecord& settings) {
  CutLiteral(settings, 'f', 1);
  CutLiteral(settings, 'g', 2);
  CutLiteral(settings, 'h', 3);
  char* picture = settings.LongDatePicture.data();
  RewriteRun(picture, TextPos(picture, "ddd"), 'd', 'w');
  RewriteRun(picture, TextPos(picture, "MMM"), 'M', 'n');
  // The field holds twice the longest format, so every full stop and comma
  // of it can have its blank (see kMaxLongDatePictureLength).
  for (int i = 0; picture[i] != '\0'; ++i) {
    if ((picture[i] == '.' || picture[i] == ',') && picture[i + 1] != ' ')
      InsertChar(picture, ' ', ++i);
  }
}

void ReadNameOverride(const char* section, const char* key, ShortName& slot) {
  char current[kMaxNameLength + 1] = {};
  const std::string_view name = slot.View();
  name.copy(current, name.size());
  char value[kMaxNameLength + 1] = {};
  GetPrivateProfileString(section, key, current, value, sizeof value, kNamesFile);
  slot.Assign(value);
}

void LoadIntlSettings() {
  IntlSettingsRecord settings = BuiltinIntlSettings();
  ReadSeparator("sTime", ":", settings.TimeSeparator);
  ReadSeparator("sDate", "/", settings.DateSeparator);
  GetProfileString("intl", "s1159", "AM", settings.AmText.data(),
                   static_cast<int>(settings.AmText.size()));
  GetProfileString("intl", "s2359", "PM", settings.PmText.data(),
                   static_cast<int>(settings.PmText.size()));
  GetProfileString("intl", "sShortDate", "MM/dd/yy", settings.ShortDatePicture.data(),
                   static_cast<int>(settings.ShortDatePicture.size()));
  GetProfileString("intl", "sLongDate", "dddd, MMMM dd, yyyy", settings.LongDatePicture.data(),
                   static_cast<int>(kMaxLongDateFormatLength + 1));

  for (char* c = settings.ShortDatePicture.data(); *c != '\0'; ++c) {
    if (*c == settings.DateSeparator) *c = '/';
  }
  PrepareLongDatePicture(settings);

  char key[4];
  for (int month = 1; month <= 12; ++month) {
    std::snprintf(key, sizeof key, "m%d", month);
    ReadNameOverride("date names", key, settings.MonthNames[static_cast<std::size_t>(month - 1)]);
  }
  for (int day = 1; day <= 7; ++day) {
    // d1 is Monday and d7 Sunday, whose entry comes first.
    std::snprintf(key, sizeof key, "d%d", day);
    ReadNameOverride("day names", key, settings.DayNames[static_cast<std::size_t>(day % 7)]);
  }
  SetIntlSettings(settings);
}

}  // namespace text
