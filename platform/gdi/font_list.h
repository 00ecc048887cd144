// The font families installed on the host, with their styles, as a font
// chooser lists them. Found through fontconfig; outline fonts only, since
// every font is drawn from outlines at the size asked for.
#pragma once

#include <string>
#include <vector>

namespace gdi {

struct FontStyle {
  std::string name;  // as the font names it: "Bold", "Oblique", "Book", ...
  int weight = 400;  // LOGFONT weight: 400 normal, 700 bold
  bool italic = false;
  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

struct FontFamily {
  std::string name;
  std::vector<FontStyle> styles;  // lightest upright first
};

// Sorted by name; each family once.
std::vector<FontFamily> ListFontFamilies();

}  // namespace gdi
