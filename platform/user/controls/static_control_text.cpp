// Mnemonic prefixes and line breaking for static texts and message boxes.
#include "platform/user/controls/static_control_text.h"

#include <algorithm>
#include <cctype>

namespace user {

MnemonicText StripMnemonic(std::string_view text) {
  MnemonicText result;
  result.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && result.underline == std::string::npos) {
        result.underline = result.text.size();
      }
    }
    result.text.push_back(text[i]);
  }
  return result;
}

char MnemonicOf(std::string_view text) {
  const MnemonicText stripped = StripMnemonic(text);
  if (stripped.underline == std::string::npos) return 0;
  return static_cast<char>(
      std::tolower(static_cast<unsigned char>(stripped.text[stripped.underline])));
}

namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

std::size_t SkipBlanks(std::string_view text, std::size_t i, std::size_t end) {
  while (i < end && text[i] == ' ') ++i;
  return i;
}

// The end of the word at `i`, its leading blanks included, so that a line
// keeps the indentation it starts with.
std::size_t WordEnd(std::string_view text, std::size_t i, std::size_t end) {
  i = SkipBlanks(text, i, end);
  while (i < end && text[i] != ' ') ++i;
  return i;
}

void WrapParagraph(std::string_view text, std::size_t begin, std::size_t end, int maxWidth,
                   const TextMeasure& measure, std::vector<TextLine>& lines) {
  if (begin == end) {
    lines.push_back({begin, 0});
    return;
  }
  std::size_t lineStart = begin;
  while (lineStart < end) {
    std::size_t fitEnd = lineStart;
    for (std::size_t i = lineStart; i < end;) {
      const std::size_t wordEnd = WordEnd(text, i, end);
      if (measure(text.substr(lineStart, wordEnd - lineStart)) > maxWidth) break;
      fitEnd = wordEnd;
      i = wordEnd;
    }
    if (fitEnd == lineStart) {
      // Not even the first word fits: break it where the width runs out,
      // keeping at least one character so the layout always advances.
      const std::size_t wordEnd = WordEnd(text, lineStart, end);
      std::size_t count = 1;
      while (lineStart + count < wordEnd &&
             measure(text.substr(lineStart, count + 1)) <= maxWidth) {
        ++count;
      }
      fitEnd = lineStart + count;
    }
    lines.push_back({lineStart, fitEnd - lineStart});
    lineStart = fitEnd == end ? end : SkipBlanks(text, fitEnd, end);
  }
}

}  // namespace

std::vector<TextLine> WrapText(std::string_view text, int maxWidth, const TextMeasure& measure) {
  std::vector<TextLine> lines;
  std::size_t pos = 0;
  while (true) {
    std::size_t end = pos;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    WrapParagraph(text, pos, end, maxWidth, measure, lines);
    if (end == text.size()) break;
    pos = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
  }
  return lines;
}

int WidestLine(std::string_view text, const std::vector<TextLine>& lines,
               const TextMeasure& measure) {
  int widest = 0;
  for (const TextLine& line : lines) {
    widest = std::max(widest, measure(text.substr(line.start, line.length)));
  }
  return widest;
}

}  // namespace user
