// The [intl] section for a time locale's formats: 24- and 12-hour clocks,
// padding flags, composites, separators and AM/PM texts that Windows-1252
// has or lacks, and formats the keys cannot be read from.
#include "platform/kernel/intl_section.h"

#include <gtest/gtest.h>

namespace kernel {
namespace {

// The section's entries on one line, "key=value" each, blank-separated.
std::string Entries(const std::string& section) {
  // The section has to begin with this line, and each entry after it has to end in a carriage
  // return and line feed. Both failures below come back as text that equals no expected string, so
  // the comparison fails and shows what was wrong.
  const std::string header = "[intl]\r\n";
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix without scanning the section.
  if (section.rfind(header, 0) != 0) return "no header: " + section;
  std::string entries;
  // The loop header has no step: the body moves on to the start of the next entry. A section of
  // the header alone skips the loop and gives an empty string.
  for (std::size_t at = header.size(); at < section.size();) {
    const std::size_t end = section.find("\r\n", at);
    if (end == std::string::npos) return entries + " unended: " + section.substr(at);
    if (!entries.empty()) entries += ' ';
    entries.append(section, at, end - at);
    // Steps over the two characters of the line end. Leaving them in would make the next search
    // stop at once and add empty entries.
    at = end + 2;
  }
  return entries;
}

// Each row runs on its own, and the entries are compared as one string, so their order and the
// absence of further keys are checked as well as the values.
TEST(IntlSectionTest, KeysFollowTheFormats) {
  struct Case {
    const char* what;
    TimeLocale locale;
    const char* entries;
  };
  // A locale lists the time format, the 12-hour format that %r stands for, the AM and PM texts,
  // and the date format. A 24-hour clock leaves s1159 and s2359 empty even when the locale has
  // texts, as the %T row shows. A separator that cannot be used falls back alone: "%H-.%M" gives
  // sTime=: but still iTime=1. A format that cannot be read at all replaces its whole group, so
  // "%d %B %Y" gives sDate=/, MM/dd/yy and iDate=0.
  const Case cases[] = {
      {"24 hours, dots in the date",
       {"%H:%M:%S", "", "", "", "%d.%m.%Y"},
       "sTime=: sDate=. s1159= s2359= sShortDate=dd.MM.yyyy iTime=1 iTLZero=1 iDate=1"},
      {"%r is the 12-hour format",
       {"%r", "%I:%M:%S %p", "AM", "PM", "%m/%d/%Y"},
       "sTime=: sDate=/ s1159=AM s2359=PM sShortDate=MM/dd/yyyy iTime=0 iTLZero=1 iDate=0"},
      {"%T and %D",
       {"%T", "%I:%M:%S %p", "am", "pm", "%D"},
       "sTime=: sDate=/ s1159= s2359= sShortDate=MM/dd/yy iTime=1 iTLZero=1 iDate=0"},
      {"%R and %F",
       {"%R", "", "", "", "%F"},
       "sTime=: sDate=- s1159= s2359= sShortDate=yyyy-MM-dd iTime=1 iTLZero=1 iDate=2"},
      {"a dot between the hours and minutes",
       {"%H.%M.%S", "", "", "", "%d.%m.%Y"},
       "sTime=. sDate=. s1159= s2359= sShortDate=dd.MM.yyyy iTime=1 iTLZero=1 iDate=1"},
      {"blank-padded hour and day",
       {"%k:%M:%S", "", "", "", "%e.%m.%Y"},
       "sTime=: sDate=. s1159= s2359= sShortDate=d.MM.yyyy iTime=1 iTLZero=0 iDate=1"},
      {"unpadded 12-hour clock with lower-case texts",
       {"%l:%M:%S %P", "", "am", "pm", "%-d/%-m/%y"},
       "sTime=: sDate=/ s1159=am s2359=pm sShortDate=d/M/yy iTime=0 iTLZero=0 iDate=1"},
      {"padding flags, alternative digits and eras",
       {"%_I:%M %p", "", "AM", "PM", "%Od/%0m/%EY"},
       "sTime=: sDate=/ s1159=AM s2359=PM sShortDate=dd/MM/yyyy iTime=0 iTLZero=0 iDate=1"},
      {"%0k pads with a zero",
       {"%0k:%M", "", "", "", "%y-%m-%d"},
       "sTime=: sDate=- s1159= s2359= sShortDate=yy-MM-dd iTime=1 iTLZero=1 iDate=2"},
      {"AM and PM texts in Windows-1252, written in UTF-8",
       {"%I:%M %p", "", "ma\xC3\xB1.", "tarde", "%d/%m/%Y"},
       "sTime=: sDate=/ s1159=ma\xC3\xB1. s2359=tarde sShortDate=dd/MM/yyyy iTime=0 iTLZero=1 "
       "iDate=1"},
      {"AM and PM texts that Windows-1252 lacks",
       {"%r", "%I:%M:%S %p", "\xCF\x80\xCE\xBC", "\xCE\xBC\xCE\xBC", "%d/%m/%Y"},
       "sTime=: sDate=/ s1159=AM s2359=PM sShortDate=dd/MM/yyyy iTime=0 iTLZero=1 iDate=1"},
      {"a 12-hour clock with an empty AM text",
       {"%I:%M %p", "", "", "PM", "%m/%d/%y"},
       "sTime=: sDate=/ s1159=AM s2359=PM sShortDate=MM/dd/yy iTime=0 iTLZero=1 iDate=0"},
      {"separators that Windows-1252 lacks",
       {"%H\xE6\x99\x82%M\xE5\x88\x86%S\xE7\xA7\x92", "", "", "",
        "%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5"},
       "sTime=: sDate=/ s1159= s2359= sShortDate=yyyy/MM/dd iTime=1 iTLZero=1 iDate=2"},
      {"blanks around a separator",
       {"%H h %M", "", "", "", "%Y. %m. %d."},
       "sTime=h sDate=. s1159= s2359= sShortDate=yyyy.MM.dd iTime=1 iTLZero=1 iDate=2"},
      {"separators of two characters, or none",
       {"%H-.%M", "", "", "", "%d%m%Y"},
       "sTime=: sDate=/ s1159= s2359= sShortDate=dd/MM/yyyy iTime=1 iTLZero=1 iDate=1"},
      {"no hour and minute, no numeric date",
       {"%X", "", "", "", "%d %B %Y"},
       "sTime=: sDate=/ s1159=AM s2359=PM sShortDate=MM/dd/yy iTime=0 iTLZero=0 iDate=0"},
      {"an hour without minutes, a date order Windows has no iDate for",
       {"%H h", "", "", "", "%d/%Y/%m"},
       "sTime=: sDate=/ s1159=AM s2359=PM sShortDate=MM/dd/yy iTime=0 iTLZero=0 iDate=0"},
      {"a conversion between the hour and the minutes",
       {"%H%p%M", "", "", "", "%m/%e/%y"},
       "sTime=: sDate=/ s1159= s2359= sShortDate=MM/d/yy iTime=1 iTLZero=1 iDate=0"},
      {"empty formats, a lone percent sign",
       {"", "", "AM", "PM", "%"},
       "sTime=: sDate=/ s1159=AM s2359=PM sShortDate=MM/dd/yy iTime=0 iTLZero=0 iDate=0"},
  };
  for (const Case& c : cases) {
    // The expected text is a char pointer, but the left side is a std::string, so contents are
    // compared and not addresses.
    EXPECT_EQ(Entries(IntlSectionOf(c.locale)), c.entries) << c.what;
  }
}

}  // namespace
}  // namespace kernel
