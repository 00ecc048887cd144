// Text utilities over zero-terminated ANSI texts.
#include "text/text_utils.h"

#include <cstdint>
#include <cstring>

#include "platform/kernel/kernel.h"

namespace text {

// Upper-cases through the system and searches or edits zero-terminated texts in place. The editing
// functions return the text they were given, changed or not, so calls can be nested.
char UpperChar(char c) {
  // A zero high word makes AnsiUpper take the low word as one character.
  const auto character = static_cast<std::uintptr_t>(static_cast<unsigned char>(c));
  const LPSTR mapped = AnsiUpper(reinterpret_cast<LPSTR>(character));
  return static_cast<char>(reinterpret_cast<std::uintptr_t>(mapped) & 0xFFu);
}

int CharPos(const char* text, char c) {
  for (int i = 0; text[i] != '\0'; ++i) {
    if (text[i] == c) return i;
  }
  return -1;
}

int TextPos(const char* text, const char* sub) {
  // strstr finds an empty sub at position 0, so that case has to be answered beforehand.
  if (text[0] == '\0' || sub[0] == '\0') return -1;
  const char* found = std::strstr(text, sub);
  return found == nullptr ? -1 : static_cast<int>(found - text);
}

char* InsertChar(char* text, char c, int index) {
  const auto length = std::strlen(text);
  if (index < 0 || static_cast<std::size_t>(index) > length) return text;
  // The + 1 moves the terminator too: inserting at 1 in "ab" moves two bytes.
  std::memmove(text + index + 1, text + index, length - static_cast<std::size_t>(index) + 1);
  text[index] = c;
  return text;
}

char* DeleteChar(char* text, int index) {
  const auto length = std::strlen(text);
  if (index < 0 || static_cast<std::size_t>(index) >= length) return text;
  // This count takes in the terminator: deleting at 0 in "axby" moves "xby" and its zero, four
  // bytes.
  std::memmove(text + index, text + index + 1, length - static_cast<std::size_t>(index));
  return text;
}

}  // namespace text
