// Reading the time locale through newlocale and nl_langinfo_l, so the
// process's own locale (C, which the program's number formatting relies
// on) is never changed.
#include "platform/kernel/time_locale.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <type_traits>

namespace kernel {
namespace {

// The portable locale, whatever its character set: it writes times the
// way the machine's built-in settings do.
bool IsPortableLocale(std::string_view name) {
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

struct LocaleFree {
  void operator()(locale_t locale) const { freelocale(locale); }
};
using LocalePointer = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleFree>;

bool IsUtf8(std::string_view codeset) { return codeset == "UTF-8" || codeset == "utf8"; }

// `text` from the locale's character set into UTF-8; nothing when it
// does not convert.
std::optional<std::string> ToUtf8(const char* text, const char* codeset) {
  if (IsUtf8(codeset)) return std::string(text);
  const iconv_t converter = iconv_open("UTF-8", codeset);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(text);
  std::string out;
  std::array<char, 64> chunk{};
  char* from = in.data();
  std::size_t left = in.size();
  bool converted = true;
  while (left > 0 && converted) {
    char* to = chunk.data();
    std::size_t room = chunk.size();
    const std::size_t result = iconv(converter, &from, &left, &to, &room);
    out.append(chunk.data(), static_cast<std::size_t>(to - chunk.data()));
    converted = result != static_cast<std::size_t>(-1) || errno == E2BIG;
  }
  iconv_close(converter);
  if (!converted) return std::nullopt;
  return out;
}

}  // namespace

std::string TimeLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}

std::optional<TimeLocale> HostTimeLocale() {
  const std::string name = TimeLocaleName();
  if (IsPortableLocale(name)) return std::nullopt;
  // The character set the time texts are written in is the same locale's
  // LC_CTYPE.
  const LocalePointer locale(newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name.c_str(), locale_t{}));
  if (!locale) return std::nullopt;
  const char* codeset = nl_langinfo_l(CODESET, locale.get());
  const auto read = [&](nl_item item) {
    return ToUtf8(nl_langinfo_l(item, locale.get()), codeset);
  };
  auto timeFormat = read(T_FMT);
  auto twelveHourFormat = read(T_FMT_AMPM);
  auto amText = read(AM_STR);
  auto pmText = read(PM_STR);
  auto dateFormat = read(D_FMT);
  if (!timeFormat || !twelveHourFormat || !amText || !pmText || !dateFormat) return std::nullopt;
  return TimeLocale{std::move(*timeFormat), std::move(*twelveHourFormat), std::move(*amText),
                    std::move(*pmText), std::move(*dateFormat)};
}

}  // namespace kernel
