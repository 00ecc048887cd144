// The telra executable's options, which belong to the emulated machine (the
// program itself takes no command line), parsed into one record that both
// hosts read.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/kernel/clock_source.h"

namespace host {

enum class ShowMode { Normal, Minimized, Maximized };

struct HostOptions {
  bool headless = false;
  std::optional<std::string> script;  // "-": standard input
  std::optional<int> screenWidth;
  std::optional<int> screenHeight;
  std::optional<int> scale;
  bool windows30 = false;  // --windows-version 3.0; 3.1 otherwise
  std::optional<std::string> root;
  std::optional<kernel::LocalDateTime> time;
  ShowMode show = ShowMode::Normal;
  bool help = false;
  bool version = false;
};

struct OptionError {
  std::string message;
};

// The arguments after the program name.
std::variant<HostOptions, OptionError> ParseOptions(const std::vector<std::string>& arguments);
std::string OptionsHelp();

// The SW_ value the program starts with for a show mode.
int ShowCommandOf(ShowMode mode);

}  // namespace host
