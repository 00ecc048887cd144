// LoadIntlSettings from the WIN.INI and ZERARA.INI of a temporary machine.
#include "text/intl_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/calendar.h"
#include "testing/files/files.h"
#include "testing/files/source_tree.h"
#include "testing/files/temp_machine.h"
#include "text/picture_format.h"

namespace text {
namespace {

using telra_testing::TempMachine;
using telra_testing::WriteFile;

// Writes INI files into a temporary Windows directory, runs LoadIntlSettings and checks both the
// resulting IntlSettings record and the texts the formatters make from it. LoadWith supplies the
// lines of the [intl] section, and names come from a second file, ZERARA.INI. The files must be in
// place before the load, since later calls see only the installed record. An entry that is absent
// gives the built-in value, not the one of an earlier load.
const core::DayNumber kFriday5March1993 = core::DateToDayNumber(5, 3, 1993);

// Each test gets a new fixture object and with it a new m_machine, so no INI file carries over.
// The settings outlive the fixture and have to be put back.
class IntlLoaderTest : public ::testing::Test {
 protected:
  void TearDown() override { SetIntlSettings(BuiltinIntlSettings()); }

  // Loads the settings from a WIN.INI with these intl lines.
  void LoadWith(const std::string& intlLines) {
    // The [windows] section in front makes the loader find [intl] by its name rather than by its
    // place. The lines passed in must end in \r\n themselves.
    WriteFile(m_machine.Windows() / "WIN.INI", "[windows]\r\nBeep=yes\r\n[intl]\r\n" + intlLines);
    LoadIntlSettings();
  }
  // Formats with the picture and literals just loaded, so the loader's output is tested in the
  // form the formatter consumes.
  static std::string LongDate() {
    char dest[kMaxPictureLength + 1];
    return FormatDate(dest, IntlSettings().LongDatePicture.data(), kFriday5March1993,
                      Trim::DropBlanks);
  }
  // Slots count from 1 as in the tables: 1, 2 and 3 are the literals of the f, g and h runs.
  static std::string Literal(int slot) {
    return IntlSettings().DateLiterals[static_cast<std::size_t>(slot - 1)].data();
  }

  TempMachine m_machine;
};

TEST_F(IntlLoaderTest, NoEntriesGiveTheBuiltInValues) {
  WriteFile(m_machine.Windows() / "WIN.INI", "[windows]\r\n");
  LoadIntlSettings();
  const IntlSettingsRecord& s = IntlSettings();
  EXPECT_EQ(s.TimeSeparator, ':');
  EXPECT_EQ(s.DateSeparator, '/');
  EXPECT_STREQ(s.AmText.data(), "AM");
  EXPECT_STREQ(s.PmText.data(), "PM");
  EXPECT_STREQ(s.ShortDatePicture.data(), "MM/dd/yy");
  EXPECT_STREQ(s.LongDatePicture.data(), "wwww, nnnn dd, yyyy");
  EXPECT_EQ(Literal(1) + Literal(2) + Literal(3), "");
  // The built-in picture has four-letter name runs, which cut the names to "Frid" and "Marc".
  EXPECT_EQ(LongDate(), "Frid, Marc 05, 1993");
  EXPECT_EQ(s.DayNames[0].View(), "Sunday");
}

// One sLongDate value and its three results: the picture as stored, with w for weekday and n for
// month names, the literals taken out of it, and the final text.
struct LongDateCase {
  const char* format;
  const char* prepared;
  const char* literals[3];
  const char* formatted;
};

// Quoted text becomes a run of f, g or h, one letter per character and six at most, so 'Today is'
// is stored as "Today " under ffffff. A fourth literal finds no slot and stays in the picture,
// where the d of 'd' is then filled as the day. Commas and full stops get a blank after them
// unless one follows already, and an empty pair of apostrophes vanishes.
TEST_F(IntlLoaderTest, PreparesLongDatePictures) {
  const LongDateCase cases[] = {
      {"ddd, MMM d, yyyy", "www, nnn d, yyyy", {"", "", ""}, "Fri, Mar 5, 1993"},
      {"dddd d' de 'MMMM' de 'yyyy",
       "wwww dffffnnnnggggyyyy",
       {" de ", " de ", ""},
       "Frid 5 de Marc de 1993"},
      {"dddd 'the' d MMMM", "wwww fff d nnnn", {"the", "", ""}, "Frid the 5 Marc"},
      {"'Today is' dddd", "ffffff wwww", {"Today ", "", ""}, "Today  Frid"},
      {"dddd,d.MMMM yyyy", "wwww, d. nnnn yyyy", {"", "", ""}, "Frid, 5. Marc 1993"},
      {"dd MMMM yyyy.", "dd nnnn yyyy. ", {"", "", ""}, "05 Marc 1993. "},
      {"d''MMM", "dnnn", {"", "", ""}, "5Mar"},
      {"'a' 'b' 'c' 'd' dddd", "f g h 'd' wwww", {"a", "b", "c"}, "a b c '5' Frid"},
      {"dd dddd ddd", "dd wwww ddd", {"", "", ""}, "05 Frid ddd"},  // one run a letter
      // No closing apostrophe: the rest of the picture is the literal.
      {"dddd 'at home", "wwww ffffff", {"at hom", "", ""}, "Frid at hom"},
      {"'", "", {"", "", ""}, ""},
  };
  for (const LongDateCase& c : cases) {
    LoadWith(std::string("sLongDate=") + c.format + "\r\n");
    // Picture, literals and text are compared separately, so a failure shows whether loading or
    // formatting went wrong.
    EXPECT_STREQ(IntlSettings().LongDatePicture.data(), c.prepared) << c.format;
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_EQ(Literal(slot), c.literals[slot - 1]) << c.format;
    EXPECT_EQ(LongDate(), c.formatted) << c.format;
  }
}

// Each of the 39 commas gains a blank, which makes 78 characters: the stored field must hold them
// all, and they still fit the 80 a picture may have. The blanks belong to the picture, so trimming
// leaves them.
TEST_F(IntlLoaderTest, BlanksAfterPunctuationFitTheField) {
  LoadWith("sLongDate=" + std::string(45, ',') + "\r\n");  // cut to 39 characters
  std::string expected;
  for (int i = 0; i < 39; ++i) expected += ", ";
  EXPECT_EQ(IntlSettings().LongDatePicture.data(), expected);
  EXPECT_EQ(LongDate(), expected.substr(0, kMaxPictureLength));
}

TEST_F(IntlLoaderTest, SeparatorsAndAmPmTexts) {
  // An AM/PM entry that is present but empty is taken as an empty text, unlike an empty separator.
  // "vorm.x" is cut to five characters and the short date picture to 29.
  LoadWith(
      "sTime=.\r\nsDate=-\r\ns1159=vorm.x\r\ns2359=\r\nsShortDate=dd-MM-yyyy und mehr als "
      "neunundzwanzig\r\n");
  const IntlSettingsRecord& s = IntlSettings();
  EXPECT_EQ(s.TimeSeparator, '.');
  EXPECT_EQ(s.DateSeparator, '-');
  EXPECT_STREQ(s.AmText.data(), "vorm.");
  EXPECT_STREQ(s.PmText.data(), "");
  // The separator from sDate is stored as "/" in the picture; formatting turns it back into
  // DateSeparator.
  EXPECT_STREQ(s.ShortDatePicture.data(), "dd/MM/yyyy und mehr als neunu");
  char dest[kMaxPictureLength + 1];
  EXPECT_STREQ(FormatTime(dest, "Hh:mm:sstt", 14 * 3600 + 7 * 60 + 9, Trim::KeepBlanks),
               "14.07.09  ");
  EXPECT_STREQ(FormatDate(dest, "MM/DD/yy", kFriday5March1993, Trim::DropBlanks), "3-5-93");

  // The PM text emptied by the load before is back to its built-in value, as the 12-hour result
  // shows. A full stop used as date separator is turned into "/" too.
  LoadWith("sTime=.\r\nsDate=.\r\nsShortDate=dd.MM.yy\r\n");
  EXPECT_STREQ(IntlSettings().ShortDatePicture.data(), "dd/MM/yy");
  EXPECT_STREQ(FormatTime(dest, "Hh:mm:sstt", 14 * 3600 + 7 * 60 + 9, Trim::KeepBlanks),
               " 2.07.09PM");

  LoadWith("s1159=\r\ns2359=\r\n");
  EXPECT_STREQ(FormatTime(dest, "Hh:mmtt", 14 * 3600 + 7 * 60 + 9, Trim::DropBlanks), "14:07");
}

// An empty entry holds no character to use as a separator.
TEST_F(IntlLoaderTest, EmptySeparatorsKeepTheBuiltInOnes) {
  LoadWith("sTime=\r\nsDate=\r\n");
  EXPECT_EQ(IntlSettings().TimeSeparator, ':');
  EXPECT_EQ(IntlSettings().DateSeparator, '/');
}

// Weekday 0 is Sunday, while MonthNames starts with January at index 0. Saturday and January stay
// English beside the replaced names, an emptied month name leaves its run blank, and a long one is
// cut to 15 characters.
TEST_F(IntlLoaderTest, NamesFromTheNamesFile) {
  std::filesystem::copy_file(telra_testing::SourcePath("text/tests/data/ZERARA.INI"),
                             m_machine.Windows() / "zerara.ini");
  LoadWith("");
  char name[kWeekdayNameSize];
  EXPECT_STREQ(WeekdayName(name, 1), "Montag");
  EXPECT_STREQ(WeekdayName(name, 0), "Sonntag");
  EXPECT_STREQ(WeekdayName(name, 6), "Saturday");
  char dest[kMaxPictureLength + 1];
  EXPECT_STREQ(FormatDate(dest, "nnnnn dd", kFriday5March1993, Trim::DropBlanks), "Maerz 05");
  // May emptied.
  EXPECT_STREQ(FormatDateParts(dest, "nnn dd", 5, 5, 1993, Trim::KeepBlanks), "    05");
  EXPECT_EQ(IntlSettings().MonthNames[11].View(), "Dezember mit ei");
  EXPECT_EQ(IntlSettings().MonthNames[0].View(), "January");
}

// The file starts with a UTF-8 byte order mark and has plain \n line ends. The two bytes C3 A4
// must arrive as the single ANSI byte E4, which the upper-case run NNNN then shows as C4. Key m3
// is March and d4 is weekday 4, Thursday.
TEST_F(IntlLoaderTest, NamesFileInUtf8) {
  WriteFile(m_machine.Windows() / "ZERARA.INI",
            "\xEF\xBB\xBF[date names]\nm3=M\xC3\xA4rz\n[day names]\nd4=Donnerstag\n");
  LoadWith("");
  char dest[kMaxPictureLength + 1];
  EXPECT_STREQ(FormatDate(dest, "NNNN", kFriday5March1993, Trim::KeepBlanks), "M\xC4RZ");
  EXPECT_STREQ(WeekdayName(dest, 4), "Donnerstag");
}

}  // namespace
}  // namespace text
