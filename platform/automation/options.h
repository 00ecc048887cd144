// The telra executable's options, which belong to the emulated machine (the
// program itself takes no command line), parsed into one record that both
// hosts read.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/kernel/clock_source.h"

namespace automation {

enum class ShowMode { Normal, Minimized, Maximized };

struct HostOptions {
  bool headless = false;
  // One window for the whole screen instead of a native window for each of
  // the machine's windows (--desktop, or --screen).
  bool desktop = false;
  std::optional<std::string> script;  // "-": standard input
  std::optional<int> screenWidth;
  std::optional<int> screenHeight;
  std::optional<int> scale;
  bool windows30 = false;  // --windows-version 3.0; 3.1 otherwise
  std::optional<std::string> root;
  std::optional<kernel::LocalDateTime> time;
  // Headless only: minutes the machine's local time is ahead of UTC
  // (--utc-offset); the real window's clock has the host's own zone.
  std::optional<int> utcOffsetMinutes;
  ShowMode show = ShowMode::Normal;
  bool help = false;
  bool version = false;
};

struct OptionError {
  std::string message;
};

// The arguments after the program name.
[[nodiscard]] std::variant<HostOptions, OptionError> ParseOptions(
    const std::vector<std::string>& arguments);
std::string OptionsHelp();

// A host program's command line (argv[0] its name): the options to run
// with, or the exit code of a run that ends at once, with what it printed:
// 0 after --help, or after --version for a program with a version text (a
// program without one ignores --version); 2 after a bad option.
[[nodiscard]] std::variant<HostOptions, int> ReadCommandLine(int argc, char** argv,
                                                             const char* versionText,
                                                             std::ostream& out,
                                                             std::ostream& errors);

// The SW_ value the program starts with for a show mode.
int ShowCommandOf(ShowMode mode);

}  // namespace automation
