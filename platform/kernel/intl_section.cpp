// From strftime formats to Windows' international keys: the formats are
// split into literal text and conversions (composites such as %T and %r
// spelled out), and the keys read off the hour, minute, day, month and
// year conversions and the text between them.
#include "platform/kernel/intl_section.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/kernel/text_encoding.h"

namespace kernel {
namespace {

// One conversion of a format, or a run of literal text (conversion 0).
struct Piece {
  char conversion = 0;
  bool zeroPadded = false;
  std::string literal;
};
using Pieces = std::vector<Piece>;

// The conversions that strftime pads with zeros unless a flag says
// otherwise; %k, %l and %e pad with blanks.
constexpr std::string_view kZeroPadded = "HIMSdmy";

// Conversions that stand for text, and those that stand for other
// conversions.
using Conversion = std::pair<char, std::string_view>;
constexpr std::array<Conversion, 3> kLiteralConversions = {{{'%', "%"}, {'n', "\n"}, {'t', "\t"}}};
constexpr std::array<Conversion, 4> kComposites = {
    {{'T', "%H:%M:%S"}, {'R', "%H:%M"}, {'D', "%m/%d/%y"}, {'F', "%Y-%m-%d"}}};

std::optional<std::string_view> ConversionText(std::span<const Conversion> table, char letter) {
  for (const auto& [conversion, text] : table) {
    if (conversion == letter) return text;
  }
  return std::nullopt;
}

void AppendLiteral(Pieces& pieces, std::string_view text) {
  if (pieces.empty() || pieces.back().conversion != 0) pieces.emplace_back();
  pieces.back().literal += text;
}

// Appends the pieces of `format`; a %r in it stands for `twelveHour`,
// which is spelled out once (a %r inside it stays an unknown conversion).
void AppendPieces(Pieces& pieces, std::string_view format, std::string_view twelveHour) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      AppendLiteral(pieces, format.substr(i, 1));
      continue;
    }
    char flag = 0;
    ++i;
    while (i < format.size() && std::string_view("-_0^#").find(format[i]) != std::string_view::npos)
      flag = format[i++];
    while (i < format.size() &&
           ((format[i] >= '0' && format[i] <= '9') || format[i] == 'E' || format[i] == 'O')) {
      ++i;  // a field width or the alternative digits and eras
    }
    if (i == format.size()) break;
    const char letter = format[i];
    if (const auto text = ConversionText(kLiteralConversions, letter)) {
      AppendLiteral(pieces, *text);
    } else if (const auto spelled = ConversionText(kComposites, letter)) {
      AppendPieces(pieces, *spelled, "");
    } else if (letter == 'r' && !twelveHour.empty()) {
      AppendPieces(pieces, twelveHour, "");
    } else {
      const bool zeroByDefault = kZeroPadded.find(letter) != std::string_view::npos;
      pieces.push_back({letter, flag == '0' || (zeroByDefault && flag != '-' && flag != '_'), ""});
    }
  }
}

Pieces PiecesOf(std::string_view format, std::string_view twelveHour) {
  Pieces pieces;
  AppendPieces(pieces, format, twelveHour);
  return pieces;
}

// The literal text between two conversions; nothing when another
// conversion stands between them.
std::optional<std::string> TextBetween(const Pieces& pieces, std::size_t first,
                                       std::size_t second) {
  std::string text;
  for (std::size_t i = first + 1; i < second; ++i) {
    if (pieces[i].conversion != 0) return std::nullopt;
    text += pieces[i].literal;
  }
  return text;
}

// A separator: one Windows-1252 character, blanks around it dropped.
std::optional<std::string> SeparatorOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::size_t begin = text->find_first_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  const std::size_t end = text->find_last_not_of(" \t") + 1;
  const std::string separator = text->substr(begin, end - begin);
  if (!IsAnsiText(separator) || Utf8ToAnsi(separator).size() != 1) return std::nullopt;
  return separator;
}

struct TimeKeys {
  std::string separator = ":";
  std::string amText = "AM";
  std::string pmText = "PM";
  bool twentyFourHour = false;
  bool leadingZero = false;
};

TimeKeys TimeKeysOf(const TimeLocale& locale) {
  TimeKeys keys;
  const Pieces pieces = PiecesOf(locale.timeFormat, locale.twelveHourFormat);
  const auto isHour = [](const Piece& piece) {
    return std::string_view("HkIl").find(piece.conversion) != std::string_view::npos;
  };
  const auto hour = std::find_if(pieces.begin(), pieces.end(), isHour);
  if (hour == pieces.end()) return keys;
  const auto minute = std::find_if(hour + 1, pieces.end(),
                                   [](const Piece& piece) { return piece.conversion == 'M'; });
  if (minute == pieces.end()) return keys;

  keys.separator = SeparatorOf(TextBetween(pieces, static_cast<std::size_t>(hour - pieces.begin()),
                                           static_cast<std::size_t>(minute - pieces.begin())))
                       .value_or(keys.separator);
  keys.twentyFourHour = hour->conversion == 'H' || hour->conversion == 'k';
  keys.leadingZero = hour->zeroPadded;
  if (keys.twentyFourHour) {
    // Empty AM and PM texts are what make Windows programs show 24 hours.
    keys.amText.clear();
    keys.pmText.clear();
  } else if (!locale.amText.empty() && !locale.pmText.empty() && IsAnsiText(locale.amText) &&
             IsAnsiText(locale.pmText)) {
    keys.amText = locale.amText;
    keys.pmText = locale.pmText;
  }
  return keys;
}

struct DateKeys {
  std::string separator = "/";
  std::string shortDate = "MM/dd/yy";
  int order = 0;  // iDate: 0 month-day-year, 1 day-month-year, 2 year-month-day
};

// The short-date picture of a day, month or year conversion, and the
// letter of its field; nothing for any other conversion.
std::optional<std::pair<char, std::string>> DateFieldOf(const Piece& piece) {
  switch (piece.conversion) {
    case 'd':
    case 'e':
      return std::pair{'d', std::string(piece.zeroPadded ? "dd" : "d")};
    case 'm':
      return std::pair{'m', std::string(piece.zeroPadded ? "MM" : "M")};
    case 'y':
      return std::pair{'y', std::string("yy")};
    case 'Y':
      return std::pair{'y', std::string("yyyy")};
    default:
      return std::nullopt;
  }
}

DateKeys DateKeysOf(const TimeLocale& locale) {
  DateKeys keys;
  const Pieces pieces = PiecesOf(locale.dateFormat, "");
  std::string order;
  std::vector<std::string> pictures;
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < pieces.size() && order.size() < 3; ++i) {
    if (const auto field = DateFieldOf(pieces[i])) {
      order += field->first;
      pictures.push_back(field->second);
      places.push_back(i);
    }
  }
  constexpr std::string_view kOrders[] = {"mdy", "dmy", "ymd"};
  const auto known = std::find(std::begin(kOrders), std::end(kOrders), order);
  if (known == std::end(kOrders)) return keys;

  keys.order = static_cast<int>(known - std::begin(kOrders));
  keys.separator = SeparatorOf(TextBetween(pieces, places[0], places[1])).value_or(keys.separator);
  keys.shortDate = pictures[0] + keys.separator + pictures[1] + keys.separator + pictures[2];
  return keys;
}

}  // namespace

std::string IntlSectionOf(const TimeLocale& locale) {
  const TimeKeys time = TimeKeysOf(locale);
  const DateKeys date = DateKeysOf(locale);
  std::string section = "[intl]\r\n";
  const auto line = [&section](std::string_view key, std::string_view value) {
    section.append(key).append("=").append(value).append("\r\n");
  };
  line("sTime", time.separator);
  line("sDate", date.separator);
  line("s1159", time.amText);
  line("s2359", time.pmText);
  line("sShortDate", date.shortDate);
  line("iTime", time.twentyFourHour ? "1" : "0");
  line("iTLZero", time.leadingZero ? "1" : "0");
  line("iDate", std::to_string(date.order));
  return section;
}

}  // namespace kernel
