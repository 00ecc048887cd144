// Pieces shared by the time and the date formatter: copying a picture within
// its limits and replacing every letter of one kind.
#pragma once

#include <array>

#include "text/picture_format.h"

namespace text::detail {

using PictureBuffer = std::array<char, kMaxPictureLength + 1>;

// The picture's first 80 characters, terminated.
PictureBuffer CopyPicture(const char* picture);
// The picture as far as dest holds it, copied into dest too (terminated)
// to be filled in; dest must not be empty.
PictureBuffer StartText(std::span<char> dest, const char* picture);
// Every character of text equal to letter in either case becomes with.
void ReplaceLetter(char* text, char letter, char with);
// Every exact from becomes to.
void ReplaceChar(char* text, char from, char to);

}  // namespace text::detail
