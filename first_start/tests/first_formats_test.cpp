// The first WIN.INI of the user's machine under the user's locale, and
// what the program shows with it: for each locale the [intl] section the
// machine's set-up writes, then the caption and two ticker items of the
// whole program started on the headless host at 14:07:09 on Friday 5
// March 1993 (LocalZone 8: Greenwich is 22:07:09), after its first tick a
// second later; the caption's time keeps its AM/PM places, blank for a
// 24-hour clock. The locales are compiled by
// localedef from Debian's locale sources into a directory of the test's
// own, found through LOCPATH, so the test asks nothing of the locales the
// computer has installed and changes none.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app/clock_program.h"
#include "app/main_window_handle.h"
#include "app/ticker_text.h"
#include "platform/kernel/intl_section.h"
#include "platform/kernel/machine.h"
#include "platform/user/window_system.h"
#include "res/program_resources.h"
#include "testing/files/files.h"
#include "testing/files/scoped_environment.h"
#include "testing/files/source_tree.h"
#include "testing/files/temp_directory.h"
#include "testing/machine.h"

namespace first_start {
namespace {

namespace fs = std::filesystem;
using telra_testing::ReadFile;
using telra_testing::ScopedEnvironment;
using telra_testing::TempDirectory;

constexpr const char* kLocaleSources = "/usr/share/i18n/locales";

// Locales compiled for this test process, each once, in a directory that
// goes with it.
class LocaleDirectory {
 public:
  const fs::path& Path() const { return m_directory.Path(); }

  // Compiles "de_DE.UTF-8" from the source de_DE and the UTF-8 character
  // map; gives localedef's complaint when it fails, empty when it worked.
  std::string Make(const std::string& name) {
    if (m_made.contains(name)) return "";
    const std::size_t dot = name.find('.');
    const std::string source = name.substr(0, dot);
    const std::string charmap = name.substr(dot + 1);
    if (!fs::exists(fs::path(kLocaleSources) / source)) {
      return "no locale source " + source + " in " + kLocaleSources +
             ": Debian's locales package has them (scripts/install-deps.sh installs it)";
    }
    const std::string command =
        "localedef -i " + source + " -f " + charmap + " '" + (Path() / name).string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "cannot run localedef";
    char chunk[256];
    while (fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
    const int status = pclose(pipe);
    if (status != 0 || !fs::exists(Path() / name / "LC_TIME")) {
      return "localedef failed for " + name + ": " + output;
    }
    m_made.insert(name);
    return "";
  }

 private:
  TempDirectory m_directory{"telra-locales"};
  std::set<std::string> m_made;
};

// The [intl] section with these entries, as the file holds it.
std::string Section(const std::vector<std::string>& entries) {
  std::string section = "[intl]\r\n";
  for (const std::string& entry : entries) section += entry + "\r\n";
  return section;
}

// From its header to the end of the file, where the set-up puts it.
std::string IntlSectionOf(const std::string& winIni) {
  const std::size_t at = winIni.find("[intl]");
  return at == std::string::npos ? "no [intl] in: " + winIni : winIni.substr(at);
}

// The item of a city in the ticker line, up to the dots after it.
std::string TickerItem(const std::string& ticker, const std::string& city) {
  const std::size_t at = ticker.find(" " + city + ",");
  return at == std::string::npos ? "" : ticker.substr(at + 1, ticker.find('.', at) - at - 1);
}

struct Shown {
  std::string caption;
  std::string ticker;
};

// The whole program on the headless host on the machine as it is, until
// its first clock tick has drawn the caption and the ticker line; then
// closed as the user closes it.
Shown RunProgramOnce() {
  telra_testing::Machine machine({.start = {1993, 3, 5, 14, 7, 9, 0}});
  Shown shown;
  machine.Wait(1100);
  machine.Then([&] {
    char caption[128] = {};
    GetWindowText(app::MainWindowHandle(), caption, sizeof caption);
    shown = {caption, app::TickerText()};
    machine.RequestClose();
  });
  res::RegisterProgramResources();
  EXPECT_EQ(app::RunClockProgram(SW_SHOWNORMAL), 0);
  user::Shutdown();
  return shown;
}

class FirstFormatsTest : public testing::Test {
 protected:
  // The machine of the real window (formats from the locale, or not) on a
  // fresh root, under the locale `name` for everything.
  void StartUnder(const std::string& name, bool fromLocale) {
    if (name != "C") {
      const std::string failure = m_locales.Make(name);
      ASSERT_EQ(failure, "");
    }
    m_environment.Set("LOCPATH", m_locales.Path().string());
    m_environment.Set("LC_ALL", name);
    m_root.emplace("telra-first-formats");
    kernel::MachineConfig config;
    config.root = m_root->Path();
    config.programDirectory = telra_testing::SourcePath("res");
    config.intlFromHostLocale = fromLocale;
    ASSERT_TRUE(kernel::StartMachine(config));
  }
  std::string WinIni() const { return ReadFile(m_root->Path() / "WINDOWS" / "WIN.INI"); }

  void TearDown() override { kernel::StopMachine(); }

  LocaleDirectory m_locales;
  ScopedEnvironment m_environment;
  std::optional<TempDirectory> m_root;
};

TEST_F(FirstFormatsTest, EachLocaleGivesItsSectionCaptionAndTicker) {
  struct Case {
    const char* locale;
    std::vector<std::string> entries;
    const char* caption;
    const char* london;
    const char* tokyo;
  };
  const Case cases[] = {
      {"en_US.UTF-8",
       {"sTime=:", "sDate=/", "s1159=AM", "s2359=PM", "sShortDate=MM/dd/yyyy", "iTime=0",
        "iTLZero=1", "iDate=0"},
       "Kestrane Telra Clock - Friday, 3/5/93  2:07:10PM",
       "London,  Friday 10:07PM",
       "Tokyo,  Saturday 7:07AM"},
      // Britain's clock is a 24-hour one; its am and pm are not used.
      {"en_GB.UTF-8",
       {"sTime=:", "sDate=/", "s1159=", "s2359=", "sShortDate=dd/MM/yy", "iTime=1", "iTLZero=1",
        "iDate=1"},
       "Kestrane Telra Clock - Friday, 3/5/93 14:07:10  ",
       "London,  Friday 22:07",
       "Tokyo,  Saturday 7:07"},
      {"de_DE.UTF-8",
       {"sTime=:", "sDate=.", "s1159=", "s2359=", "sShortDate=dd.MM.yyyy", "iTime=1", "iTLZero=1",
        "iDate=1"},
       "Kestrane Telra Clock - Friday, 3.5.93 14:07:10  ",
       "London,  Friday 22:07",
       "Tokyo,  Saturday 7:07"},
      {"fr_FR.UTF-8",
       {"sTime=:", "sDate=/", "s1159=", "s2359=", "sShortDate=dd/MM/yyyy", "iTime=1", "iTLZero=1",
        "iDate=1"},
       "Kestrane Telra Clock - Friday, 3/5/93 14:07:10  ",
       "London,  Friday 22:07",
       "Tokyo,  Saturday 7:07"},
      // A 24-hour clock whose separators (the signs for hour, year, month)
      // Windows-1252 lacks: the United States separators.
      {"ja_JP.UTF-8",
       {"sTime=:", "sDate=/", "s1159=", "s2359=", "sShortDate=yyyy/MM/dd", "iTime=1", "iTLZero=1",
        "iDate=2"},
       "Kestrane Telra Clock - Friday, 3/5/93 14:07:10  ",
       "London,  Friday 22:07",
       "Tokyo,  Saturday 7:07"},
      // A 12-hour clock whose AM and PM texts Windows-1252 lacks.
      {"el_GR.UTF-8",
       {"sTime=:", "sDate=/", "s1159=AM", "s2359=PM", "sShortDate=dd/MM/yyyy", "iTime=0",
        "iTLZero=1", "iDate=1"},
       "Kestrane Telra Clock - Friday, 3/5/93  2:07:10PM",
       "London,  Friday 10:07PM",
       "Tokyo,  Saturday 7:07AM"},
      {"C",
       {"iCountry=1", "sCountry=United States", "sTime=:", "sDate=/", "s1159=AM", "s2359=PM",
        "sShortDate=MM/dd/yy", "sLongDate=dddd, MMMM dd, yyyy"},
       "Kestrane Telra Clock - Friday, 3/5/93  2:07:10PM",
       "London,  Friday 10:07PM",
       "Tokyo,  Saturday 7:07AM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    StartUnder(c.locale, true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(IntlSectionOf(WinIni()), Section(c.entries));
    const Shown shown = RunProgramOnce();
    EXPECT_EQ(shown.caption, c.caption);
    EXPECT_EQ(TickerItem(shown.ticker, "London"), c.london) << shown.ticker;
    EXPECT_EQ(TickerItem(shown.ticker, "Tokyo"), c.tokyo) << shown.ticker;
  }
}

// The headless host's machine is the same on every computer: its first
// WIN.INI is the United States one under any locale. And a WIN.INI that is
// there stays the user's under a locale that would write another.
TEST_F(FirstFormatsTest, OnlyAFirstWinIniOfTheUsersMachineFollowsTheLocale) {
  StartUnder("de_DE.UTF-8", false);
  if (HasFatalFailure()) return;
  EXPECT_EQ(IntlSectionOf(WinIni()), kernel::kUnitedStatesIntlSection);

  const std::string users = "[intl]\r\nsTime=.\r\n";
  telra_testing::WriteFile(m_root->Path() / "WINDOWS" / "WIN.INI", users);
  kernel::MachineConfig config = kernel::CurrentMachine().Config();
  config.intlFromHostLocale = true;
  ASSERT_TRUE(kernel::StartMachine(config));
  EXPECT_EQ(WinIni(), users);
}

}  // namespace
}  // namespace first_start
