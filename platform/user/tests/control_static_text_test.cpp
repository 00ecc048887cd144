// Mnemonic prefixes and line breaking of static and message-box texts.
#include <gtest/gtest.h>

#include "platform/user/controls/static_control_text.h"

namespace user {
namespace {

// Every character 8 pixels wide, like a fixed-pitch System font.
int Fixed(std::string_view text) { return static_cast<int>(text.size()) * 8; }

std::vector<std::string> Lines(std::string_view text, int width) {
  std::vector<std::string> result;
  for (const TextLine& line : WrapText(text, width, Fixed))
    result.emplace_back(text.substr(line.start, line.length));
  return result;
}

TEST(StripMnemonic, AmpersandMarksTheNextCharacterAndDoubledIsLiteral) {
  struct Case {
    const char* text;
    const char* stripped;
    std::size_t underline;
  };
  const Case cases[] = {
      {"Ticker &Speed", "Ticker Speed", 7},
      {"Fish && Chips", "Fish & Chips", std::string::npos},
      {"&a&b", "ab", 0},  // only the first mnemonic counts
      {"end&", "end&", std::string::npos},
      {"", "", std::string::npos},
  };
  for (const Case& c : cases) {
    const MnemonicText result = StripMnemonic(c.text);
    EXPECT_EQ(result.text, c.stripped) << c.text;
    EXPECT_EQ(result.underline, c.underline) << c.text;
  }
  EXPECT_EQ(MnemonicOf("Double Click to select &Local Time Zone"), 'l');
  EXPECT_EQ(MnemonicOf("OK"), 0);
}

TEST(WrapText, BreaksAtBlanksToFitTheWidth) {
  EXPECT_EQ(Lines("one two three four", 80), (std::vector<std::string>{"one two", "three four"}));
  EXPECT_EQ(Lines("one two three four", 1000), (std::vector<std::string>{"one two three four"}));
  // Exactly fitting is fitting.
  EXPECT_EQ(Lines("abcde fghij", 40), (std::vector<std::string>{"abcde", "fghij"}));
  // Blanks at a break vanish; leading blanks of the text stay.
  EXPECT_EQ(Lines("  ab    cd", 40), (std::vector<std::string>{"  ab", "cd"}));
}

TEST(WrapText, LongWordIsCutBetweenCharacters) {
  EXPECT_EQ(Lines("abcdefghij xy", 32), (std::vector<std::string>{"abcd", "efgh", "ij", "xy"}));
  // Even narrower than one character: one character a line, never stuck.
  EXPECT_EQ(Lines("abc", 3), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(WrapText, LineBreaksInTheTextStartNewLines) {
  EXPECT_EQ(Lines("GMT-8 zone. \r\nFriday", 1000),
            (std::vector<std::string>{"GMT-8 zone. ", "Friday"}));
  EXPECT_EQ(Lines("a\nb\rc\r\n\r\nd", 1000), (std::vector<std::string>{"a", "b", "c", "", "d"}));
  EXPECT_EQ(Lines("", 100), (std::vector<std::string>{""}));
  EXPECT_EQ(Lines("one two\r\nthree", 56), (std::vector<std::string>{"one two", "three"}));
}

TEST(WrapText, WidestLine) {
  const std::string text = "one two three four";
  EXPECT_EQ(WidestLine(text, WrapText(text, 80, Fixed), Fixed), 80);
}

}  // namespace
}  // namespace user
