// Parsing the machine's options. Every value is checked here, so a bad one
// is reported before anything starts.
#include "platform/automation/options.h"

#include <charconv>
#include <utility>

namespace automation {
namespace {

// Turns the command line into one HostOptions record, or into an exit code when the run ends at
// once. ReadCommandLine hands the arguments to ParseOptions, which walks them from left to right
// and passes numbers, sizes, times and offsets to small parsers that return nothing for a bad
// value. The first bad argument ends the parse with a message. Rules between options are checked
// after the walk, so the order of the arguments does not matter to them.
std::optional<int> Number(const std::string& text, int minimum, int maximum) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and takes no plus sign, and it stops at the first character that
  // does not fit. Comparing ptr with the end therefore refuses "64px", while an empty text or an
  // overflow shows up in error.
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || value < minimum || value > maximum) {
    return std::nullopt;
  }
  return value;
}

bool ParseScreen(const std::string& text, HostOptions& options) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  // For "640x480" the x is at 3, which gives 640 and 480. In "640x480x2" the second part is
  // "480x2", which Number refuses. The options are written only once both sides have passed.
  const auto width = Number(text.substr(0, x), 64, 8192);
  const auto height = Number(text.substr(x + 1), 64, 8192);
  if (!width || !height) {
    return false;
  }
  options.screenWidth = width;
  options.screenHeight = height;
  return true;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "YYYY-MM-DD HH:MM:SS".
std::optional<kernel::LocalDateTime> ParseTime(const std::string& text) {
  // The length is tested first, so the indexed characters and the substrings below are within the
  // text.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const auto year = Number(text.substr(0, 4), 1600, 3999);
  const auto month = Number(text.substr(5, 2), 1, 12);
  const auto day = Number(text.substr(8, 2), 1, 31);
  const auto hour = Number(text.substr(11, 2), 0, 23);
  const auto minute = Number(text.substr(14, 2), 0, 59);
  const auto second = Number(text.substr(17, 2), 0, 59);
  if (!year || !month || !day || !hour || !minute || !second) {
    return std::nullopt;
  }
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Number has already limited the month to 1 to 12, so the index is in range. For 2024-02-30 this
  // gives 28 + 1 = 29 days, and the date is refused.
  const int days = kDays[*month - 1] + (*month == 2 && LeapYear(*year) ? 1 : 0);
  if (*day > days) {
    return std::nullopt;
  }
  kernel::LocalDateTime time;
  time.year = static_cast<std::int16_t>(*year);
  time.month = static_cast<std::uint8_t>(*month);
  time.day = static_cast<std::uint8_t>(*day);
  time.hour = static_cast<std::uint8_t>(*hour);
  time.minute = static_cast<std::uint8_t>(*minute);
  time.second = static_cast<std::uint8_t>(*second);
  return time;
}

// "+HH:MM" or "-HH:MM", as far as the world's zones go: -12:00 to +14:00.
std::optional<int> ParseUtcOffset(const std::string& text) {
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') {
    return std::nullopt;
  }
  const auto hours = Number(text.substr(1, 2), 0, 14);
  const auto minutes = Number(text.substr(4, 2), 0, 59);
  if (!hours || !minutes) return std::nullopt;
  // The sign covers the minutes as well: "-03:30" becomes -(3 * 60 + 30) = -210.
  const int offset = (text[0] == '-' ? -1 : 1) * (*hours * 60 + *minutes);
  // The hours were limited to 14 for either sign, so the tighter limits are applied here: "-13:00"
  // is -780, below -720, and "+14:30" is 870, above 840.
  if (offset < -12 * 60 || offset > 14 * 60) return std::nullopt;
  return offset;
}

}  // namespace

std::variant<HostOptions, OptionError> ParseOptions(const std::vector<std::string>& arguments) {
  HostOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Takes the following argument as the value, whatever it looks like, and moves i onto it so
    // that the loop's own step goes to the next option. It must be called once per option, since a
    // second call would consume another argument. The reference named option still refers to the
    // option itself.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) {
        return std::nullopt;
      }
      return arguments[++i];
    };
    const auto bad = [&](const std::string& what) {
      return OptionError{"telra: " + what + " (see --help)"};
    };
    if (option == "--headless") {
      options.headless = true;
    } else if (option == "--desktop") {
      options.desktop = true;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--script" || option == "--screen" || option == "--scale" ||
               option == "--windows-version" || option == "--root" || option == "--time" ||
               option == "--utc-offset" || option == "--show") {
      const auto given = value();
      if (!given) {
        return bad(option + " needs a value");
      }
      if (option == "--script") {
        options.script = *given;
      } else if (option == "--screen") {
        if (!ParseScreen(*given, options)) {
          return bad("--screen wants WxH, e.g. 640x480, not \"" + *given + "\"");
        }
      } else if (option == "--scale") {
        options.scale = Number(*given, 1, 16);
        if (!options.scale) {
          return bad("--scale wants a whole number from 1 to 16, not \"" + *given + "\"");
        }
      } else if (option == "--windows-version") {
        if (*given != "3.0" && *given != "3.1") {
          return bad("--windows-version wants 3.0 or 3.1, not \"" + *given + "\"");
        }
        options.windows30 = *given == "3.0";
      } else if (option == "--root") {
        options.root = *given;
      } else if (option == "--time") {
        options.time = ParseTime(*given);
        if (!options.time) {
          return bad("--time wants \"YYYY-MM-DD HH:MM:SS\", not \"" + *given + "\"");
        }
      } else if (option == "--utc-offset") {
        options.utcOffsetMinutes = ParseUtcOffset(*given);
        if (!options.utcOffsetMinutes) {
          return bad("--utc-offset wants +HH:MM or -HH:MM, -12:00 to +14:00, not \"" + *given +
                     "\"");
        }
      } else if (*given == "normal" || *given == "minimized" || *given == "maximized") {
        // Of the options that take a value only --show is left here, so this branch and the next
        // test the value and not the option's name.
        options.show = *given == "normal"      ? ShowMode::Normal
                       : *given == "minimized" ? ShowMode::Minimized
                                               : ShowMode::Maximized;
      } else {
        return bad("--show wants normal, minimized or maximized, not \"" + *given + "\"");
      }
    } else {
      return bad("unknown option \"" + option + "\"");
    }
  }
  // These checks wait for the end of the loop because --headless may come after the option that
  // needs it or excludes it.
  if (options.time && !options.headless) {
    return OptionError{"telra: --time needs --headless"};
  }
  if (options.utcOffsetMinutes && !options.headless) {
    return OptionError{"telra: --utc-offset needs --headless (the window has the host's zone)"};
  }
  if (options.scale && options.headless) {
    return OptionError{"telra: --scale is for the SDL window, not --headless"};
  }
  // A screen of its own size is shown whole, desktop and all, in one window.
  options.desktop = options.desktop || (options.screenWidth.has_value() && !options.headless);
  return options;
}

// Written by hand, apart from the parser: an option added to ParseOptions, or a changed range or
// default, needs its line changed here too.
std::string OptionsHelp() {
  return "usage: telra [options]\n"
         "  --headless                no display; virtual clock; input only from the script\n"
         "  --script FILE             run the commands of FILE (-: standard input)\n"
         "  --desktop                 the whole emulated screen, desktop and all, in one window\n"
         "  --screen WxH              size of the emulated screen in pixels (implies --desktop)\n"
         "  --scale N                 SDL only: whole-number pixel scaling of the screen\n"
         "  --windows-version V       3.0 or 3.1 (default 3.1)\n"
         "  --root DIR                the emulated machine's root; DIR/WINDOWS is the Windows "
         "directory\n"
         "  --time \"YYYY-MM-DD HH:MM:SS\"  headless only: local date and time at start\n"
         "  --utc-offset +HH:MM       headless only: the local time's offset from UTC (+00:00)\n"
         "  --show MODE               normal, minimized or maximized\n"
         "  --help, --version         print and exit\n";
}

std::variant<HostOptions, int> ReadCommandLine(int argc, char** argv, const char* versionText,
                                               std::ostream& out, std::ostream& errors) {
  auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  // Errors are looked at before --help and --version, so a bad option gives 2 even when --help
  // stands before it.
  if (const auto* error = std::get_if<OptionError>(&parsed)) {
    errors << error->message << '\n';
    return 2;
  }
  HostOptions& options = std::get<HostOptions>(parsed);
  if (options.help) {
    out << OptionsHelp();
    return 0;
  }
  if (options.version && versionText) {
    out << versionText;
    return 0;
  }
  // The name options is a reference into parsed, so without the move the whole record would be
  // copied into the result.
  return std::move(options);
}

int ShowCommandOf(ShowMode mode) {
  // The SW_ values of the window system: SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED.
  switch (mode) {
    case ShowMode::Minimized:
      return 2;
    case ShowMode::Maximized:
      return 3;
    // Normal leaves the switch for the shared return, which also answers for a value outside the
    // enumeration.
    case ShowMode::Normal:
      break;
  }
  return 1;
}

}  // namespace automation
