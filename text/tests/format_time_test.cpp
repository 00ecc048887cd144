// FormatTime over the pictures the windows use and the settings that change
// its output.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "core/time_of_day.h"
#include "text/intl_settings.h"
#include "text/picture_format.h"

namespace text {
namespace {

// Checks FormatTime through tables that pair a picture and a time with the expected text. Format
// turns a row into seconds since midnight, or the bad time, and returns the text; ExpectAll
// compares it. Use installs other AM/PM texts and another separator in the shared settings, and
// the fixture restores the built-in ones around each test. The last tests work with guarded
// buffers to see where writing stops.
struct TimeCase {
  const char* picture;
  int hour;  // -1: the bad time
  int minute;
  int second;
  bool trim;
  const char* expected;
};

std::string Format(const TimeCase& c) {
  // 14:07:09 becomes 14 * 3600 + 7 * 60 + 9 = 50829. A negative hour stands for the bad time,
  // whatever minute and second say.
  const core::TimeOfDay time =
      c.hour < 0 ? core::kNoTime : c.hour * 3600 + c.minute * 60 + c.second;
  char dest[kMaxPictureLength + 1];
  EXPECT_EQ(FormatTime(dest, c.picture, time, c.trim ? Trim::DropBlanks : Trim::KeepBlanks), dest);
  return dest;
}

void ExpectAll(std::initializer_list<TimeCase> cases) {
  for (const TimeCase& c : cases) {
    EXPECT_EQ(Format(c), c.expected) << '"' << c.picture << "\" at " << c.hour << ':' << c.minute
                                     << ':' << c.second << " trim " << c.trim;
  }
}

class FormatTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { SetIntlSettings(BuiltinIntlSettings()); }
  void TearDown() override { SetIntlSettings(BuiltinIntlSettings()); }
  // Starts from the built-in record, so nothing of an earlier Use call remains.
  static void Use(const char* am, const char* pm, char separator = ':') {
    IntlSettingsRecord settings = BuiltinIntlSettings();
    // Clearing first is needed because string_view::copy writes no terminator: the zeros left
    // behind end a short text, and "" leaves the field empty.
    settings.AmText = {};
    settings.PmText = {};
    std::string_view(am).copy(settings.AmText.data(), kMaxAmPmLength);
    std::string_view(pm).copy(settings.PmText.data(), kMaxAmPmLength);
    settings.TimeSeparator = separator;
    SetIntlSettings(settings);
  }
};

// The tt run selects the 12-hour form: hour 0 shows as 12 with AM, 12 stays 12 with PM, and 13
// becomes 1. The blank for a missing tens digit is dropped only in the trimmed rows.
TEST_F(FormatTimeTest, PicturesInUse) {
  ExpectAll({
      {"Hh:mmtt", 14, 7, 9, 1, "2:07PM"},
      {"Hh:mmtt", 9, 5, 3, 1, "9:05AM"},
      {"Hh:mmtt", 0, 30, 0, 1, "12:30AM"},
      {"Hh:mmtt", 12, 0, 0, 1, "12:00PM"},
      {"Hh:mmtt", 13, 0, 0, 1, "1:00PM"},
      {"Hh:mmtt", 23, 59, 59, 1, "11:59PM"},
      {"Hh:mmtt", 14, 7, 9, 0, " 2:07PM"},
      {"Hh:mmtt", 9, 5, 3, 0, " 9:05AM"},
      {"Hh:mm tt", 14, 7, 9, 0, " 2:07 PM"},
      {"Hh:mm tt", 9, 5, 3, 0, " 9:05 AM"},
      {"Hh:mm:sstt", 14, 7, 9, 0, " 2:07:09PM"},
      {"Hh:mm:sstt", 9, 5, 3, 0, " 9:05:03AM"},
  });
}

// A leading zero shows as a blank where it falls on an upper-case letter: Hh gives " 9", but hH
// gives "09". The field starts at the first lower-case letter, or at the first upper-case one when
// there is no lower-case letter.
TEST_F(FormatTimeTest, RunsAndCase) {
  ExpectAll({
      {"h:mmtt", 12, 30, 0, 1, "2:30PM"},    // a one-letter run keeps the last digit
      {"hh:mm:ss", 9, 5, 3, 0, "09:05:03"},  // no AM/PM run: 24-hour form
      {"hh:mm:ss", 14, 7, 9, 1, "14:07:09"},
      {"HH:MM:SS", 9, 5, 3, 0, " 9: 5: 3"},
      {"HH:MM:SS", 9, 5, 3, 1, "9:5:3"},
      {"hH", 9, 0, 0, 0, "09"},         // one run of either case, lower first
      {"HH hh", 21, 0, 0, 0, "HH 21"},  // the anchor is the first lower-case letter
      {"sss", 0, 0, 7, 0, "007"},
      {"Z-Z.Z", 1, 2, 3, 1, "Z-Z.Z"},  // no field letters
      {"tt Hh", 9, 0, 0, 0, "AM  9"},
      {"ttt", 15, 0, 0, 0, "PM "},  // a text shorter than its run leaves blanks
  });
}

// All digits are blank and stay so under DropBlanks, so the columns keep their place. The tt run
// takes the AM text, which the second table confirms: with that text empty it shows two blanks
// although PM is set.
TEST_F(FormatTimeTest, BadTimeIsNeverTrimmed) {
  ExpectAll({
      {"Hh:mm:sstt", -1, 0, 0, 1, "  :  :  AM"},
      {"Hh:mm:sstt", -1, 0, 0, 0, "  :  :  AM"},
      {"hh:mm", -1, 0, 0, 1, "  :  "},
  });
  Use("", "PM");
  ExpectAll({{"Hh:mm:sstt", -1, 0, 0, 1, "  :  :    "}});
}

// Without AM/PM texts, 2:07 could not be told from 14:07, so the hour keeps its 24-hour form
// although the picture has a tt run.
TEST_F(FormatTimeTest, EmptyAmPmTextsGiveTwentyFourHours) {
  Use("", "");
  ExpectAll({
      {"Hh:mmtt", 14, 7, 9, 1, "14:07"},
      {"Hh:mmtt", 9, 5, 3, 1, "9:05"},
      {"Hh:mm tt", 9, 5, 3, 0, " 9:05   "},
      {"Hh:mm tt", 9, 5, 3, 1, "9:05"},  // the blank before the run goes too
  });
}

// One empty text is enough for the 24-hour form. The other is still written, so 14:05 reads
// "14:05PM", while the morning's run is blank and can be trimmed.
TEST_F(FormatTimeTest, OneEmptyAmPmTextKeepsTwentyFourHours) {
  Use("", "PM");
  ExpectAll({
      {"Hh:mmtt", 14, 5, 0, 1, "14:05PM"},
      {"Hh:mmtt", 9, 5, 0, 1, "9:05"},
      {"Hh:mm tt", 9, 5, 0, 0, " 9:05   "},
      {"Hh:mm tt", 9, 5, 0, 1, "9:05"},
  });
}

// The picture's ":" shows as the set separator. AM/PM texts are cut to their run, "vorm." to "vo"
// in tt, and a longer run leaves blanks for the trimming.
TEST_F(FormatTimeTest, SeparatorAndLongOrShortAmPmTexts) {
  Use("vorm.", "n", '.');
  ExpectAll({
      {"Hh:mm:sstt", 14, 7, 9, 0, " 2.07.09n "},
      {"Hh:mm:sstt", 14, 7, 9, 1, "2.07.09n"},
      {"Hh:mmtt", 9, 5, 3, 1, "9.05vo"},
      {"Hh:mm tttttt", 9, 5, 3, 1, "9.05 vorm."},
  });
}

TEST_F(FormatTimeTest, LongPicturesStayWithinTheirLimits) {
  // The 50 h and the colon leave 29 of the 80 positions for m, and the tt behind them is never
  // reached. The time 3723 is 1:02:03.
  const std::string picture = std::string(50, 'h') + ":" + std::string(100, 'm') + "tt";
  char dest[kMaxPictureLength + 8];
  std::memset(dest, '#', sizeof dest);
  FormatTime(dest, picture.c_str(), 3723, Trim::KeepBlanks);
  EXPECT_EQ(std::strlen(dest), kMaxPictureLength);
  EXPECT_EQ(dest[kMaxPictureLength + 1], '#');
  EXPECT_EQ(std::string(dest, 50), std::string(49, '0') + "1");
  EXPECT_EQ(std::string(dest + 51, 29), std::string(27, '0') + "02");
}

TEST_F(FormatTimeTest, ShortDestinationsGetThePictureAsFarAsItFits) {
  const std::string picture = "Hh:mm:sstt";
  // Size 11 holds the ten characters and the terminator; the smaller sizes cut the picture, down
  // to a destination of no bytes.
  for (std::size_t size = 0; size <= picture.size() + 1; ++size) {
    char guarded[16];
    std::memset(guarded, '#', sizeof guarded);
    FormatTime(std::span<char>(guarded, size), picture.c_str(), 14 * 3600 + 7 * 60 + 9,
               Trim::KeepBlanks);
    char whole[kMaxPictureLength + 1];
    // The expected text is formatted from the cut picture, not cut from the full text, because
    // losing the tt changes the hour: size 9 leaves "Hh:mm:ss", which gives 14:07:09 instead of
    // 2:07:09.
    const std::string cut = picture.substr(0, size == 0 ? 0 : size - 1);
    FormatTime(whole, cut.c_str(), 14 * 3600 + 7 * 60 + 9, Trim::KeepBlanks);
    if (size > 0) {
      EXPECT_STREQ(guarded, whole) << "size " << size;
    }
    // Everything from size on must still be the fill character; for size 0 that is the whole
    // array.
    EXPECT_EQ(std::string(guarded + size, sizeof guarded - size),
              std::string(sizeof guarded - size, '#'))
        << "size " << size;
  }
}

// The text overwrites the picture here, so the letters needed for filling and trimming must come
// from a copy taken beforehand.
TEST_F(FormatTimeTest, DestinationMayBeThePicture) {
  char text[] = "Hh:mmtt";
  EXPECT_STREQ(FormatTime(text, text, 14 * 3600 + 7 * 60, Trim::DropBlanks), "2:07PM");
}

}  // namespace
}  // namespace text
