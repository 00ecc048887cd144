// FormatDate and FormatDateParts over number, name and literal runs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/calendar.h"
#include "text/intl_settings.h"
#include "text/picture_format.h"

namespace text {
namespace {

// Runs FormatDate and FormatDateParts over tables of pictures and compares the finished texts.
// ExpectAll formats one date with each picture of a table, so a row needs just the picture, the
// trim choice and the text. The settings the formatters read are shared by the whole program, so a
// test changes a copy of the built-in record and installs it with SetIntlSettings. The fixture
// puts the built-in record back before and after each test.
struct DateCase {
  const char* picture;
  bool trim;
  const char* expected;
};

// Arguments run day, month, year. One-digit day and month make the padding visible: DD gives " 5"
// and dd gives "05".
const core::DayNumber kFriday5March1993 = core::DateToDayNumber(5, 3, 1993);

class FormatDateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetIntlSettings(BuiltinIntlSettings()); }
  void TearDown() override { SetIntlSettings(BuiltinIntlSettings()); }

  static void ExpectAll(core::DayNumber date, std::initializer_list<DateCase> cases) {
    for (const DateCase& c : cases) {
      char dest[kMaxPictureLength + 1];
      // The array converts to a span that carries its size, which bounds the write. The returned
      // pointer must be the start of dest, also after trimming.
      EXPECT_EQ(FormatDate(dest, c.picture, date, c.trim ? Trim::DropBlanks : Trim::KeepBlanks),
                dest);
      EXPECT_STREQ(dest, c.expected) << '"' << c.picture << "\" trim " << c.trim;
    }
  }
};

// Numbers fill their run from the right and lose leading digits that do not fit: 1993 gives "993"
// in yyy and "3" in y. The padding follows the letter's case, blank for upper and zero for lower,
// and trimming removes the blanks of M and D.
TEST_F(FormatDateTest, NumberFields) {
  ExpectAll(kFriday5March1993, {
                                   {"MM/DD/yy", 1, "3/5/93"},
                                   {"MM/DD/yy", 0, " 3/ 5/93"},
                                   {"MM/dd/yy", 1, "3/05/93"},
                                   {"mm/dd/yyyy", 0, "03/05/1993"},
                                   {"dd.MM.yyyy", 1, "05.3.1993"},
                                   {"y", 0, "3"},
                                   {"yyy", 0, "993"},
                                   {"YYYYY", 0, " 1993"},
                                   {"YYYYY", 1, " 1993"},      // Y is not trimmed
                                   {"MM/DD/MM", 1, "3/5/MM"},  // one run a letter
                                   {"Today", 1, "To5a3"},      // d and y are field letters
                                   {"Z-Z.Z", 1, "Z-Z.Z"},
                               });
  ExpectAll(core::DateToDayNumber(31, 12, 1993), {{"MM/DD/yy", 1, "12/31/93"}});
}

// A name is cut to its run and padded with blanks, and each letter takes the case of its picture
// position: nNnN turns "Marc" into "MArC". Trimming closes the gap after "Friday" but keeps the
// blanks that belong to the picture itself.
TEST_F(FormatDateTest, NameFields) {
  ExpectAll(kFriday5March1993,
            {
                {"WWW nnn DD", 0, "FRI Mar  5"},
                {"WWW nnn DD", 1, "FRI Mar 5"},
                {"wwwwwwwww, nnnnnnnnn dd, yyyy", 0, "Friday   , March     05, 1993"},
                {"wwwwwwwww, nnnnnnnnn dd, yyyy", 1, "Friday, March 05, 1993"},
                {"wwww", 0, "Frid"},
                {"Www", 0, "Fri"},
                {"Nnn D", 1, "Mar 5"},
                {"nNnN", 0, "MArC"},
            });
}

// Without a valid day number the blanks stay even under DropBlanks. FormatDateParts still writes
// the numbers it was given, such as day 31 of February, and trims the missing name; the blank left
// in front is the picture's own. Year 93 comes out as 1993.
TEST_F(FormatDateTest, BadDatesShowBlanks) {
  ExpectAll(core::kNoDayNumber, {
                                    {"MM/DD/yy", 1, "  /  /  "},
                                    {"WWW, nnn dd yyyy", 1, "   ,            "},
                                });
  char dest[kMaxPictureLength + 1];
  // Month 13 has no name, nor an invalid date a weekday.
  EXPECT_STREQ(FormatDateParts(dest, "nnn d, yyyy", 5, 13, 1993, Trim::DropBlanks), " 5, 1993");
  EXPECT_STREQ(FormatDateParts(dest, "www dd", 31, 2, 1993, Trim::DropBlanks), " 31");
  EXPECT_STREQ(FormatDateParts(dest, "wwwwww dd/mm/yyyy", 5, 3, 93, Trim::KeepBlanks),
               "Friday 05/03/1993");
}

// The order of steps shows in the "/" of the second literal: with a valid date it survives,
// because separators were replaced before the literals went in, while without a date it turns into
// "-". A literal is cut to its run, " de " to " d" in ff, or padded with blanks, as "/" is in ggg.
TEST_F(FormatDateTest, SeparatorLiteralsAndUpperCasedAccents) {
  IntlSettingsRecord settings = BuiltinIntlSettings();
  settings.DateSeparator = '-';
  settings.MonthNames[2].Assign("M\xE4rz");
  std::strcpy(settings.DateLiterals[0].data(), " de ");
  std::strcpy(settings.DateLiterals[1].data(), "/");
  SetIntlSettings(settings);
  ExpectAll(kFriday5March1993,
            {
                {"MM/DD/yy", 1, "3-5-93"},
                {"NNNN", 0, "M\xC4RZ"},
                {"d'ffff'nnnn", 1, "5' de 'M\xE4rz"},
                {"dffffnnnng yyyy", 1, "5 de M\xE4rz/ 1993"},  // literals come after separators
                {"dffnnnnggg", 0, "5 dM\xE4rz/  "},
            });
  ExpectAll(core::kNoDayNumber, {{"dffffnnnng", 1, "  de     -"}});  // here they come before
}

TEST_F(FormatDateTest, WeekdayNames) {
  char name[kWeekdayNameSize];
  EXPECT_STREQ(WeekdayName(name, 3), "Wednesday");
  EXPECT_STREQ(WeekdayName(name, 0), "Sunday");
  EXPECT_STREQ(WeekdayName(name, 7), "");
  EXPECT_STREQ(WeekdayName(name, -1), "");

  IntlSettingsRecord settings = BuiltinIntlSettings();
  // Only 15 characters are kept, which with the terminator fill the 16 bytes of name exactly.
  settings.DayNames[4].Assign("Donnerstag-lang-lang");
  SetIntlSettings(settings);
  EXPECT_STREQ(WeekdayName(name, 4), "Donnerstag-lang");
}

TEST_F(FormatDateTest, LongRunsStayWithinTheirLimits) {
  // Of these 120 letters the first 80 count: 60 W and 20 y. The blanks after FRIDAY are trimmed
  // away, and the year takes 16 zeros and four digits.
  const std::string picture = std::string(60, 'W') + std::string(60, 'y');
  char dest[kMaxPictureLength + 8];
  std::memset(dest, '#', sizeof dest);
  FormatDate(dest, picture.c_str(), kFriday5March1993, Trim::DropBlanks);
  EXPECT_STREQ(dest, ("FRIDAY" + std::string(16, '0') + "1993").c_str());
  // Index 80 may hold the terminator of a full-length text, so 81 is the first byte that must stay
  // untouched.
  EXPECT_EQ(dest[kMaxPictureLength + 1], '#');
}

}  // namespace
}  // namespace text
