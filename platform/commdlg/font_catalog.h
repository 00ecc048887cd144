// The faces the font chooser offers, each with the styles and point sizes
// its lists show: the installed outline families under the names fontconfig
// gives them, and the System font, which comes in one size. A family's
// styles are folded into the four a Windows font has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/font_list.h"

namespace commdlg {

// In the order the style list shows them.
enum class FaceStyle { Regular, Italic, Bold, BoldItalic };

std::string_view StyleName(FaceStyle style);
bool IsBold(FaceStyle style);
bool IsItalic(FaceStyle style);
FaceStyle StyleOf(bool bold, bool italic);

struct CatalogFace {
  std::string name;
  std::vector<FaceStyle> styles;  // never empty, in FaceStyle order
  std::vector<int> pointSizes;    // ascending
  bool scalable = true;
  int cellHeight = 0;  // a raster face's one cell, which a LOGFONT asks for as a positive height
};

// The sizes a scalable face lists.
inline constexpr int kStandardPointSizes[] = {8,  9,  10, 11, 12, 14, 16, 18,
                                              20, 22, 24, 26, 28, 36, 48, 72};

inline constexpr std::string_view kSystemFaceName = "System";
// The System font's one size: its 16-pixel cell holds a 10-point em.
inline constexpr int kSystemPointSize = 10;
inline constexpr int kSystemCellHeight = 16;

// Sorted by name without regard to case. Families whose names do not fit
// a LOGFONT's face name are left out, since they could not be asked for.
std::vector<CatalogFace> BuildCatalog(const std::vector<gdi::FontFamily>& families);

// The face of that name (without regard to case), or nullptr.
const CatalogFace* FindFace(const std::vector<CatalogFace>& catalog, std::string_view name);

}  // namespace commdlg
