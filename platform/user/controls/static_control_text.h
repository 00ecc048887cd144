// The text layout of static controls and message boxes: the & mnemonic
// prefix taken out and remembered for its underline, and the text broken
// into lines at blanks to fit a width, with CR LF (or a lone CR or LF)
// starting a new line. Measuring is left to the caller.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace user {

struct MnemonicText {
  std::string text;                           // "&&" becomes "&", "&x" becomes "x"
  std::size_t underline = std::string::npos;  // index into `text` of the mnemonic
};
MnemonicText StripMnemonic(std::string_view text);

// The mnemonic character of a control text, lower-cased, or 0.
char MnemonicOf(std::string_view text);

struct TextLine {
  std::size_t start = 0;   // into the laid-out text
  std::size_t length = 0;  // without the blanks at a break
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

using TextMeasure = std::function<int(std::string_view)>;

// Lines of `text` no wider than `maxWidth` where blanks allow; a word wider
// than that on its own is broken between characters. An empty text is one
// empty line.
std::vector<TextLine> WrapText(std::string_view text, int maxWidth, const TextMeasure& measure);

// The width of the widest line.
int WidestLine(std::string_view text, const std::vector<TextLine>& lines,
               const TextMeasure& measure);

}  // namespace user
