// The host options and the automation script's parser: what each accepts,
// and the messages that name what is wrong.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/automation/options.h"
#include "platform/automation/script.h"
#include "platform/automation/script_runner.h"

namespace automation {
namespace {

// Each test hands option words or script source to a parser and inspects the variant that comes
// back: the parsed value, or else an error or an exit code. Where the alternative is in question,
// an ASSERT on it comes before std::get, which throws when the variant holds the other one. The
// script tests reach commands by position and errors by source line, so adding a line to a source
// shifts the numbers expected below it. The tests share no state, and each builds its own input.
TEST(HostOptions, ValuesAreParsedAndChecked) {
  const auto parsed =
      ParseOptions({"--headless", "--script", "run.txt", "--screen", "800x600", "--windows-version",
                    "3.0", "--root", "/tmp/r", "--time", "2024-02-29 23:59:58", "--utc-offset",
                    "-05:30", "--show", "minimized"});
  ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed));
  const HostOptions& options = std::get<HostOptions>(parsed);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.script, "run.txt");
  EXPECT_EQ(options.screenWidth, 800);
  EXPECT_EQ(options.screenHeight, 600);
  EXPECT_TRUE(options.windows30);
  EXPECT_EQ(options.root, "/tmp/r");
  ASSERT_TRUE(options.time);
  EXPECT_EQ(options.time->day, 29);
  EXPECT_EQ(options.time->second, 58);
  // The sign covers the minutes as well as the hours: "-05:30" is -330, not -270.
  EXPECT_EQ(options.utcOffsetMinutes, -(5 * 60 + 30));
  EXPECT_EQ(options.show, ShowMode::Minimized);
  EXPECT_EQ(ShowCommandOf(options.show), 2);
}

TEST(HostOptions, BadOptionsAreRefused) {
  // Some entries differ from an accepted form in one respect only. 2023 has no 29 February while
  // 2024 has, and --time and --utc-offset are refused without --headless. "+14:01" and "-12:30"
  // have the accepted shape of "-05:30" and fail on range.
  const std::vector<std::vector<std::string>> bad{
      {"--frobnicate"},
      {"--script"},
      {"--screen", "640"},
      {"--screen", "640x0"},
      {"--scale", "0"},
      {"--windows-version", "3.11"},
      {"--headless", "--time", "2023-02-29 10:00:00"},
      {"--headless", "--time", "2024-01-01 24:00:00"},
      {"--time", "2024-01-01 10:00:00"},
      {"--utc-offset", "+01:00"},
      {"--headless", "--utc-offset", "01:00"},
      {"--headless", "--utc-offset", "+1:00"},
      {"--headless", "--utc-offset", "+01:60"},
      {"--headless", "--utc-offset", "+14:01"},
      {"--headless", "--utc-offset", "-12:30"},
      {"--show", "hidden"},
      {"--headless", "--scale", "2"},
  };
  for (const auto& arguments : bad) {
    SCOPED_TRACE(arguments.front());
    const auto parsed = ParseOptions(arguments);
    // A failed ASSERT returns from the whole test, so the first bad entry that parses also skips
    // the entries after it and the --help check.
    ASSERT_TRUE(std::holds_alternative<OptionError>(parsed));
    EXPECT_FALSE(std::get<OptionError>(parsed).message.empty());
  }
  EXPECT_TRUE(std::get<HostOptions>(ParseOptions({"--help"})).help);
}

// What a program's main does with its command line before it runs.
TEST(HostOptions, CommandLineEndsEarlyWithHelpVersionOrError) {
  struct Case {
    std::vector<std::string> arguments;
    const char* version;
    int code;
    std::string out;
    std::string errors;
  };
  // Help and version text go to `out` with code 0; an unknown option leaves `out` empty and gives
  // code 2. A null version does not affect --help.
  const std::vector<Case> cases{
      {{"--help"}, "Telra 5.0\n", 0, OptionsHelp(), ""},
      {{"--version"}, "Telra 5.0\n", 0, "Telra 5.0\n", ""},
      {{"--bogus"}, "Telra 5.0\n", 2, "", "telra: unknown option \"--bogus\" (see --help)\n"},
      {{"--help"}, nullptr, 0, OptionsHelp(), ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.arguments.front());
    std::vector<std::string> words{"telra"};
    words.insert(words.end(), each.arguments.begin(), each.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size());
    // The pointers lead into the strings of `words`, so the vector must be complete before this
    // loop and stay unchanged until the call returns. The loop variable is a reference because a
    // copy's buffer would be gone after each turn.
    for (std::string& word : words) argv.push_back(word.data());
    std::ostringstream out;
    std::ostringstream errors;
    const auto read =
        ReadCommandLine(static_cast<int>(argv.size()), argv.data(), each.version, out, errors);
    ASSERT_TRUE(std::holds_alternative<int>(read));
    EXPECT_EQ(std::get<int>(read), each.code);
    EXPECT_EQ(out.str(), each.out);
    EXPECT_EQ(errors.str(), each.errors);
  }
}

TEST(HostOptions, CommandLineToRunWith) {
  std::string name = "demo";
  std::string headless = "--headless";
  std::string version = "--version";
  // No null pointer ends this array, so the count of 3 passed below is the reader's only bound.
  char* argv[] = {name.data(), headless.data(), version.data()};
  std::ostringstream out;
  std::ostringstream errors;
  // A program without a version text runs on.
  const auto read = ReadCommandLine(3, argv, nullptr, out, errors);
  ASSERT_TRUE(std::holds_alternative<HostOptions>(read));
  EXPECT_TRUE(std::get<HostOptions>(read).headless);
  EXPECT_EQ(out.str() + errors.str(), "");
}

TEST(Script, CommandsWindowsPointsAndKeys) {
  const auto parsed = ParseScript(
      "# a comment\n"
      "\n"
      "wait 1000\n"
      "click @\"Kestrane \\\"Telra\\\"\" 10 -5\n"
      "press 3 4 right\n"
      "key Alt+F4\n"
      "keydown shift\n"
      "menu 150\n"
      "close @main\n"
      "print controls @active\n"
      "print file TELRA.INI\n"
      "snapshot \"out file.png\"\n"
      "endsession\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
  const auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
  ASSERT_EQ(commands.size(), 11u);
  EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_EQ(commands[0].number, 1000u);
  EXPECT_EQ(commands[0].line, 3);
  ASSERT_TRUE(commands[1].point.window);
  EXPECT_EQ(commands[1].point.window->caption, "Kestrane \"Telra\"");
  EXPECT_EQ(commands[1].point.y, -5);
  EXPECT_TRUE(commands[2].right);
  // These are Windows virtual key codes: 0x12 is Alt, 0x73 is F4 and 0x10 is Shift. Shift pressed
  // alone is stored as the chord's key.
  EXPECT_EQ(commands[3].chord.modifiers, (std::vector<unsigned>{0x12}));
  EXPECT_EQ(commands[3].chord.key, 0x73u);
  EXPECT_EQ(commands[4].chord.key, 0x10u);
  EXPECT_EQ(commands[5].number, 150u);
  EXPECT_EQ(commands[6].window.kind, WindowName::Kind::Main);
  EXPECT_EQ(commands[7].window.kind, WindowName::Kind::Active);
  EXPECT_EQ(commands[8].text, "TELRA.INI");
  EXPECT_EQ(commands[9].text, "out file.png");
  EXPECT_EQ(commands[10].kind, ScriptCommand::Kind::EndSession);
}

TEST(Script, BadLinesAreNamed) {
  const std::vector<std::pair<std::string, int>> bad{
      {"wait\n", 1},
      {"wait soon\n", 1},
      {"print windows\nclick 10\n", 2},
      {"key Hyper\n", 1},
      {"key F4+Alt\n", 1},
      {"close main\n", 1},
      {"print nothing\n", 1},
      {"dance\n", 1},
      {"move 1 2 3\n", 1},
      {"click @\"open 1 2\n", 1},
      {"keydown Alt+F4\n", 1},
      {"endsession now\n", 1},
  };
  for (const auto& [source, line] : bad) {
    SCOPED_TRACE(source);
    const auto parsed = ParseScript(source);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
    EXPECT_EQ(std::get<ScriptError>(parsed).line, line);
  }
}

TEST(Script, TextsAreQuotedWithEscapes) {
  EXPECT_EQ(QuoteText("a\"b\\c"), "\"a\\\"b\\\\c\"");
  // Tab is byte 9 and has no short form, so it becomes \x09, with two digits. 0xE9 is 233, above
  // 126, and must come out as E9 even where char is signed.
  EXPECT_EQ(QuoteText("x\r\n\t\xE9"), "\"x\\r\\n\\x09\\xE9\"");
}

}  // namespace
}  // namespace automation
