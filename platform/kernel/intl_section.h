// The [intl] section of a first WIN.INI: the Windows international
// settings that a time locale's formats stand for, as Windows Setup wrote
// them for the country chosen. Only what a time locale holds: the time
// and date separators, the AM and PM texts (empty for a 24-hour clock),
// the short date, and their companions iTime, iTLZero and iDate; no long
// date, country or currency, which it has not.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/time_locale.h"

namespace kernel {

// The section of a United States machine, which is also what the
// programs fall back on without one: what the C locale gives.
inline constexpr std::string_view kUnitedStatesIntlSection =
    "[intl]\r\n"
    "iCountry=1\r\n"
    "sCountry=United States\r\n"
    "sTime=:\r\n"
    "sDate=/\r\n"
    "s1159=AM\r\n"
    "s2359=PM\r\n"
    "sShortDate=MM/dd/yy\r\n"
    "sLongDate=dddd, MMMM dd, yyyy\r\n";

// The section for `locale`, header and CRLF lines, in UTF-8 as the file
// holds it. A part the formats do not show (no hour and minute in the time
// format; no day, month and year in the date format, or in an order Windows
// has no iDate for) keeps the United States values. A separator or an AM or
// PM text that is no Windows-1252 text (a separator must be one character,
// blanks around it aside) keeps them too.
std::string IntlSectionOf(const TimeLocale& locale);

}  // namespace kernel
