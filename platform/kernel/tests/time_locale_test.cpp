// Which locale names the time formats, and the locales that give none:
// the portable one under each of its names, and one that is not installed.
// The formats of installed locales are the first start's tests' own, which
// make their locales themselves.
#include "platform/kernel/time_locale.h"

#include <gtest/gtest.h>

#include "testing/files/scoped_environment.h"

namespace kernel {
namespace {

using telra_testing::ScopedEnvironment;

TEST(TimeLocaleTest, NameComesFromLcAllThenLcTimeThenLang) {
  struct Case {
    std::optional<std::string> lcAll;
    std::optional<std::string> lcTime;
    std::optional<std::string> lang;
    const char* name;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8"},
      {std::nullopt, "fr_FR.UTF-8", "en_GB.UTF-8", "fr_FR.UTF-8"},
      {std::nullopt, std::nullopt, "en_GB.UTF-8", "en_GB.UTF-8"},
      {"", "", "ja_JP.UTF-8", "ja_JP.UTF-8"},  // set but empty counts as unset
      {std::nullopt, std::nullopt, std::nullopt, "C"},
      {"", std::nullopt, "", "C"},
  };
  ScopedEnvironment environment;
  for (const Case& c : cases) {
    environment.Set("LC_ALL", c.lcAll);
    environment.Set("LC_TIME", c.lcTime);
    environment.Set("LANG", c.lang);
    EXPECT_EQ(TimeLocaleName(), c.name)
        << c.lcAll.value_or("-") << " " << c.lcTime.value_or("-") << " " << c.lang.value_or("-");
  }
}

TEST(TimeLocaleTest, PortableAndMissingLocalesGiveNoFormats) {
  ScopedEnvironment environment;
  environment.Set("LC_TIME", std::nullopt);
  environment.Set("LANG", std::nullopt);
  // C.UTF-8 writes 24-hour times, yet it is the portable locale: it keeps
  // the United States settings as C does.
  for (const char* name : {"C", "POSIX", "C.UTF-8", "C.utf8", "xx_YY.UTF-8", "de_DE.NO-SUCH-SET"}) {
    environment.Set("LC_ALL", name);
    EXPECT_FALSE(HostTimeLocale()) << name;
  }
  environment.Set("LC_ALL", std::nullopt);
  EXPECT_FALSE(HostTimeLocale()) << "no variable set";
}

}  // namespace
}  // namespace kernel
