// The small text utilities of the picture formatters and the international
// settings: one-character ANSI upper-casing, searches and one-character
// insertion and deletion in zero-terminated texts. Positions are 0-based.
#pragma once

namespace text {

// The system's ANSI upper-case form of c (AnsiUpper on one character).
char UpperChar(char c);
// Position of the first c in text, exact; -1 when none or text is empty.
int CharPos(const char* text, char c);
// Position of the first sub in text, exact; -1 when none, or when either is empty.
int TextPos(const char* text, const char* sub);
// Puts c at index, moving the rest one place right; index equal to the
// length appends, a larger (or negative) one changes nothing. The buffer
// must have room for one more character.
char* InsertChar(char* text, char c, int index);
// Removes the character at index; an index at or past the end (or negative)
// changes nothing.
char* DeleteChar(char* text, int index);

}  // namespace text
