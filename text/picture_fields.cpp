// Finding and filling the runs of a picture.
#include "text/picture_fields.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "text/intl_settings.h"
#include "text/text_utils.h"

namespace text {
namespace {

// Both ends are inclusive, so a run of one letter has first equal to last.
struct Run {
  int first = 0;
  int last = 0;
};

// The run of letter: anchored at its first lower-case copy, else its first
// upper-case copy, and stretched over the neighbours that hold the letter
// in either case.
bool FindRun(const char* text, char letter, Run& run) {
  const char upper = UpperChar(letter);
  int lowerAt = -1;
  int upperAt = -1;
  // The scan goes on past upper-case copies until a lower-case one turns up, so in "MM mm" the run
  // found is 3 to 4, not 0 to 1.
  for (int i = 0; text[i] != '\0' && lowerAt < 0; ++i) {
    if (text[i] == letter) lowerAt = i;
    if (upperAt < 0 && text[i] == upper) upperAt = i;
  }
  const int anchor = lowerAt >= 0 ? lowerAt : upperAt;
  if (anchor < 0) return false;
  run.first = anchor;
  while (run.first > 0 && UpperChar(text[run.first - 1]) == upper) --run.first;
  run.last = anchor;
  while (text[run.last + 1] != '\0' && UpperChar(text[run.last + 1]) == upper) ++run.last;
  return true;
}

// Tells which picture letters may leave padding blanks to drop. Lower-case m, d, h and s are
// absent because they pad with zeros, while names pad with blanks in either case.
bool IsTrimmed(char pictureChar) {
  switch (pictureChar) {
    case 'M':
    case 'D':
    case 'H':
    case 'S':
    case 'N':
    case 'W':
    case 'n':
    case 'w':
      return true;
    default:
      return false;
  }
}

// A value out of range gives an empty name, which FillField shows as a run of blanks.
std::string_view NameOf(char letter, int value) {
  const IntlSettingsRecord& settings = IntlSettings();
  if (letter == 'w')
    return value >= 0 && value <= 6 ? settings.DayNames[static_cast<std::size_t>(value)].View()
                                    : "";
  return value >= 1 && value <= 12 ? settings.MonthNames[static_cast<std::size_t>(value - 1)].View()
                                   : "";
}

}  // namespace

// Overwrites one run in place, so the text keeps its length and its offsets still match the
// picture. The run's width decides what shows: 1996 in "yy" gives 96, 5 in "dd" gives 05 but in
// "DD" a blank and 5, and March in "nnn" gives Mar, in "NNN" MAR.
void FillField(char* text, char letter, int value) {
  Run run;
  if (!FindRun(text, letter, run)) return;
  const bool isName = letter == 'n' || letter == 'w';
  const char upper = UpperChar(letter);
  // The number right-aligned, or the name left-aligned, in a 40-character
  // field of blanks; a longer run sees blanks beyond the field.
  std::array<char, kMaxRunLength> field;
  field.fill(' ');
  if (isName) {
    const std::string_view name = NameOf(letter, value);
    std::memcpy(field.data(), name.data(), name.size());
  } else {
    std::array<char, 16> digits;
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr - digits.data();
    std::memcpy(field.data() + field.size() - written, digits.data(),
                static_cast<std::size_t>(written));
  }
  const int length = run.last - run.first + 1;
  for (int k = 0; k < length; ++k) {
    const int position = run.last - k;  // from the run's last position to its first
    // The case has to be read before the letter is overwritten below; it is judged for each
    // position, so a run may mix both.
    const bool lower = text[position] == letter;
    char c = ' ';
    if (isName) {
      const int index = length - 1 - k;
      if (index < static_cast<int>(field.size())) c = field[static_cast<std::size_t>(index)];
      if (text[position] == upper) c = UpperChar(c);
    } else {
      if (k < static_cast<int>(field.size()))
        c = field[field.size() - 1 - static_cast<std::size_t>(k)];
      if (c == ' ' && lower) c = '0';
    }
    text[position] = c;
  }
}

// The run is found in picture and written at the same offsets of text. A literal shorter than its
// run is filled up with blanks, a longer one is cut.
void FillLiteral(const char* picture, char* text, char letter, const char* literal) {
  const int first = CharPos(picture, letter);
  if (first < 0) return;
  std::size_t used = 0;
  for (int i = first; picture[i] == letter; ++i) {
    text[i] = literal[used] != '\0' ? literal[used++] : ' ';
  }
}

// Walks picture and text in step, the picture letter telling where each character came from. With
// "HH:mm tt", 9:05 and empty AM/PM texts, the blank for H, both blanks for t and the one before
// them go, leaving "9:05".
void TrimText(const char* picture, char* text) {
  std::array<char, kMaxPictureLength + 1> result;
  std::size_t count = 0;
  for (std::size_t i = 0; picture[i] != '\0' && text[i] != '\0' && i < kMaxPictureLength; ++i) {
    const char p = picture[i];
    const char c = text[i];
    if (IsTrimmed(p)) {
      if (c != ' ') result[count++] = c;
    } else if (p == 't') {
      if (c != ' ') {
        result[count++] = c;
      } else if (i > 0 && picture[i - 1] == ' ' && count > 0) {
        // Happens once a run, as the second t has a t before it, not a blank.
        --count;  // the blank before an empty AM/PM text goes with it
      }
    } else {
      result[count++] = c;
    }
  }
  std::memcpy(text, result.data(), count);
  text[count] = '\0';
}

namespace detail {

namespace {

PictureBuffer CopyPictureUpTo(const char* picture, std::size_t limit) {
  PictureBuffer copy;  // filled up to its terminator below
  std::size_t length = 0;
  while (length < limit && picture[length] != '\0') ++length;
  std::memcpy(copy.data(), picture, length);
  copy[length] = '\0';
  return copy;
}

}  // namespace

PictureBuffer CopyPicture(const char* picture) {
  return CopyPictureUpTo(picture, kMaxPictureLength);
}

// Needs a non-empty dest. Picture copy and text are cut to the same length, so a dest of 5 keeps 4
// characters and the terminator in both.
PictureBuffer StartText(std::span<char> dest, const char* picture) {
  const PictureBuffer copy = CopyPictureUpTo(picture, std::min(kMaxPictureLength, dest.size() - 1));
  std::memcpy(dest.data(), copy.data(), std::strlen(copy.data()) + 1);
  return copy;
}

void ReplaceLetter(char* text, char letter, char with) {
  const char upper = UpperChar(letter);
  for (char* p = text; *p != '\0'; ++p) {
    if (UpperChar(*p) == upper) *p = with;
  }
}

// Matches the exact character, unlike ReplaceLetter. A terminator as the new character would end
// the text at the first match.
void ReplaceChar(char* text, char from, char to) {
  for (char* p = text; *p != '\0'; ++p) {
    if (*p == from) *p = to;
  }
}

}  // namespace detail
}  // namespace text
