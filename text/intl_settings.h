// IntlSettings: the process-wide record of separators, AM/PM texts, date
// literals, month and day names and the user's date pictures that the
// picture formatters read. It holds the built-in (United States English)
// values until LoadIntlSettings fills it at start-up, and is only read after
// that.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace text {

inline constexpr std::size_t kMaxNameLength = 15;
inline constexpr std::size_t kMaxAmPmLength = 5;
inline constexpr std::size_t kMaxLiteralLength = 6;
inline constexpr std::size_t kMaxShortDatePictureLength = 29;
// What the profile may give for the long date format.
inline constexpr std::size_t kMaxLongDateFormatLength = 39;
// The prepared long date picture grows by a blank after each full stop and
// comma; the field is sized for the worst case (every character one), which
// is still within the formatters' picture limit.
inline constexpr std::size_t kMaxLongDatePictureLength = 80;
static_assert(kMaxLongDatePictureLength >= 2 * kMaxLongDateFormatLength);

// A month or day name: a length byte and up to 15 characters.
struct ShortName {
  std::uint8_t length = 0;
  std::array<char, kMaxNameLength> chars{};

  constexpr ShortName() = default;
  // Implicit, so that a table of names reads as a list of texts.
  constexpr ShortName(const char* name) { Assign(name); }
  // Cuts the name to 15 characters.
  constexpr void Assign(std::string_view name) {
    length = static_cast<std::uint8_t>(name.size() < kMaxNameLength ? name.size() : kMaxNameLength);
    chars = {};
    for (std::size_t i = 0; i < length; ++i) chars[i] = name[i];
  }
  constexpr std::string_view View() const { return {chars.data(), length}; }
};

struct IntlSettingsRecord {
  char TimeSeparator = ':';
  char DateSeparator = '/';
  std::array<char, kMaxAmPmLength + 1> AmText = {"AM"};
  std::array<char, kMaxAmPmLength + 1> PmText = {"PM"};
  // Entries 1 to 3 of the literals live at [0] to [2].
  std::array<std::array<char, kMaxLiteralLength + 1>, 3> DateLiterals{};
  // January at [0] to December at [11].
  std::array<ShortName, 12> MonthNames = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
  // Sunday at [0] to Saturday at [6].
  std::array<ShortName, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
  std::array<char, kMaxShortDatePictureLength + 1> ShortDatePicture = {"MM/dd/yy"};
  // "dddd, MMMM dd, yyyy" as the loader prepares it.
  std::array<char, kMaxLongDatePictureLength + 1> LongDatePicture = {"wwww, nnnn dd, yyyy"};
};

// The built-in values: what the settings are before start-up and wherever
// the profile says nothing.
constexpr IntlSettingsRecord BuiltinIntlSettings() { return IntlSettingsRecord{}; }

const IntlSettingsRecord& IntlSettings();
// Written by LoadIntlSettings at start-up (and by tests that set up a case).
void SetIntlSettings(const IntlSettingsRecord& settings);

}  // namespace text
