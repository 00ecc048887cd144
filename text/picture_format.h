// Picture formatting: every date and time text is made by copying a picture
// such as "Hh:mmtt" or "MM/DD/yy" into the caller's buffer and filling its
// runs of field letters in place, so that the text keeps the picture's
// length and every field its column; an optional trimming pass then drops
// the blanks that stand for missing digits, short names and an empty AM/PM
// text. Separators, AM/PM texts, literals and names come from IntlSettings.
//
// Limits: a picture counts up to its first 80 characters (the rest is not
// read), a run is at most 40 positions (positions beyond show blanks). The
// destination is given with its size: the picture counts only as far as
// the destination holds it and a terminator, so a short destination gets a
// shortened text rather than a write past its end (an empty one gets
// nothing). A weekday name's buffer is an array of at least 16 bytes.
// Nothing here allocates; the work is done in the caller's buffer and fixed
// areas on the stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/calendar.h"
#include "core/time_of_day.h"

namespace text {

inline constexpr std::size_t kMaxPictureLength = 80;
inline constexpr std::size_t kMaxRunLength = 40;
inline constexpr std::size_t kWeekdayNameSize = 16;

// Fills the run of letter (given in lower case) in text: a number for h, m,
// s, d and y, the name of month value for n, of weekday value for w.
void FillField(char* text, char letter, int value);
// Writes literal over the run of letter that picture holds (exact case),
// blanks once it is used up.
void FillLiteral(const char* picture, char* text, char letter, const char* literal);
// Drops the blanks at trimmed picture positions from text.
void TrimText(const char* picture, char* text);

// Whether the trimming pass runs over the formatted text.
enum class Trim { KeepBlanks, DropBlanks };

// Each returns dest.data().
char* FormatTime(std::span<char> dest, const char* picture, core::TimeOfDay time, Trim trim);
char* FormatDate(std::span<char> dest, const char* picture, core::DayNumber dayNumber, Trim trim);
char* FormatDateParts(std::span<char> dest, const char* picture, std::int16_t day,
                      std::int16_t month, std::int16_t year, Trim trim);

namespace detail {
char* CopyWeekdayName(char* dest, int weekday);
}  // namespace detail

// The weekday's name whole (0 = Sunday), or an empty text outside 0 to 6.
template <std::size_t N>
char* WeekdayName(char (&dest)[N], int weekday) {
  static_assert(N >= kWeekdayNameSize, "a weekday name needs kWeekdayNameSize bytes");
  return detail::CopyWeekdayName(dest, weekday);
}

}  // namespace text
