// Finding the font file for a family and style with fontconfig, which also
// substitutes an installed family for one that is missing (Arial, say).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gdi {

struct FontFile {
  std::string path;
  int index = 0;      // face within the file
  bool bold = false;  // what the file itself is, so the rest can be synthesised
  bool italic = false;
};

std::optional<FontFile> MatchFontFile(std::string_view family, bool bold, bool italic);

}  // namespace gdi
