// Folding fontconfig's families into the chooser's faces.
#include "platform/commdlg/font_catalog.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/gdi/gdi.h"

namespace commdlg {
namespace {

// Turns the installed font families into the sorted list of faces the chooser works with.
// BuildCatalog starts with the System font, adds each usable family with its styles reduced by
// FoldStyles, and sorts the result by name. Names are compared without regard to case throughout,
// both when duplicates are dropped and when FindFace looks a face up.
bool EqualNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool LessNoCase(std::string_view a, std::string_view b) {
  return std::ranges::lexicographical_compare(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// Weights 400, 500 and 700 upright plus 400 italic fold to Regular, Regular, Bold and Italic, and
// come out as Regular, Italic, Bold. A weight of 600 is below FW_BOLD and counts as Regular.
std::vector<FaceStyle> FoldStyles(const std::vector<gdi::FontStyle>& styles) {
  std::vector<FaceStyle> folded;
  folded.reserve(styles.size());
  for (const gdi::FontStyle& style : styles) {
    folded.push_back(StyleOf(style.weight >= FW_BOLD, style.italic));
  }
  // Choosing the nearest style dereferences the smallest element, so the list must hold at least
  // one.
  if (folded.empty()) folded.push_back(FaceStyle::Regular);
  // std::unique drops only neighbouring duplicates, so the sort has to come first.
  std::ranges::sort(folded);
  folded.erase(std::unique(folded.begin(), folded.end()), folded.end());
  return folded;
}

}  // namespace

std::string_view StyleName(FaceStyle style) {
  switch (style) {
    case FaceStyle::Regular:
      return "Regular";
    case FaceStyle::Italic:
      return "Italic";
    case FaceStyle::Bold:
      return "Bold";
    case FaceStyle::BoldItalic:
      return "Bold Italic";
  }
  return "Regular";
}

bool IsBold(FaceStyle style) { return style == FaceStyle::Bold || style == FaceStyle::BoldItalic; }

bool IsItalic(FaceStyle style) {
  return style == FaceStyle::Italic || style == FaceStyle::BoldItalic;
}

FaceStyle StyleOf(bool bold, bool italic) {
  if (bold) return italic ? FaceStyle::BoldItalic : FaceStyle::Bold;
  return italic ? FaceStyle::Italic : FaceStyle::Regular;
}

std::vector<CatalogFace> BuildCatalog(const std::vector<gdi::FontFamily>& families) {
  std::vector<CatalogFace> catalog;
  // The System font is always bold; slanting it is all a style can change.
  catalog.push_back(CatalogFace{std::string(kSystemFaceName),
                                {FaceStyle::Bold, FaceStyle::BoldItalic},
                                {kSystemPointSize},
                                false,
                                kSystemCellHeight});
  for (const gdi::FontFamily& family : families) {
    // A name needs room for its terminator within LF_FACESIZE. Of names differing only in case the
    // first one stays, so a family called "system" cannot displace the entry added above.
    if (family.name.empty() || family.name.size() >= LF_FACESIZE ||
        FindFace(catalog, family.name) != nullptr) {
      continue;
    }
    catalog.push_back(CatalogFace{family.name,
                                  FoldStyles(family.styles),
                                  {std::begin(kStandardPointSizes), std::end(kStandardPointSizes)},
                                  true,
                                  0});
  }
  std::ranges::stable_sort(catalog, LessNoCase, &CatalogFace::name);
  return catalog;
}

const CatalogFace* FindFace(const std::vector<CatalogFace>& catalog, std::string_view name) {
  const auto found = std::ranges::find_if(
      catalog, [name](const CatalogFace& face) { return EqualNoCase(face.name, name); });
  // The pointer leads into the caller's vector and holds only until that vector is changed or
  // destroyed.
  return found == catalog.end() ? nullptr : &*found;
}

}  // namespace commdlg
