// The host user's locale for times: the strftime formats and the AM and PM
// texts of the locale that LC_ALL, LC_TIME or LANG names, as the C library
// gives them. Windows 3.x had none of it; the real window's machine reads
// it once, to fill the first WIN.INI's international settings, as Windows
// Setup asked the user for a country. What the formats mean to Windows is
// intl_section.h's.
#pragma once

#include <optional>
#include <string>

namespace kernel {

// Texts in UTF-8, whatever the locale's own character set.
struct TimeLocale {
  std::string timeFormat;        // T_FMT, e.g. "%H:%M:%S" or "%r"
  std::string twelveHourFormat;  // T_FMT_AMPM, what "%r" stands for
  std::string amText;            // AM_STR
  std::string pmText;            // PM_STR
  std::string dateFormat;        // D_FMT, e.g. "%d.%m.%Y"
};

// The locale's name that the environment gives for times: the first of
// LC_ALL, LC_TIME and LANG that is set and not empty; "C" when none is.
std::string TimeLocaleName();

// The time locale in force, or nothing under the C or POSIX locale (also
// "C.UTF-8") and when the named locale is not installed or its texts cannot
// be read: the C library would then fall back to C itself.
std::optional<TimeLocale> HostTimeLocale();

}  // namespace kernel
