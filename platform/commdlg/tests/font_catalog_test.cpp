// The chooser's faces from fontconfig's families: styles folded into the
// four, the System font beside them, names sorted and kept to what a
// LOGFONT can name.
#include "platform/commdlg/font_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace commdlg {
namespace {

using Styles = std::vector<FaceStyle>;

// Feeds small hand-made family lists to BuildCatalog and checks the faces that come out: their
// styles, sizes, order and names. FindFace looks faces up in the result, and the helper here
// reduces a catalog to its names so that order and omissions show in one comparison. No installed
// fonts are involved, so the results depend on the lists alone.
std::vector<std::string> Names(const std::vector<CatalogFace>& catalog) {
  std::vector<std::string> names;
  names.reserve(catalog.size());
  for (const CatalogFace& face : catalog) names.push_back(face.name);
  return names;
}

TEST(FontCatalog, FoldsEachFamilysStylesIntoTheFourOfAWindowsFont) {
  const std::vector<CatalogFace> catalog = BuildCatalog({
      {"Sans",
       {{"Book", 400, false},
        {"Oblique", 400, true},
        {"Bold", 700, false},
        {"Bold Oblique", 700, true},
        {"Condensed Bold", 700, false}}},
      {"Bookman", {{"Light", 300, false}, {"Demi", 700, false}, {"Light Italic", 300, true}}},
      {"Script", {{"Medium Italic", 400, true}}},
      {"Unstyled", {}},
  });
  // Two of the styles are upright at weight 700, Bold and Condensed Bold, and they fold into a
  // single Bold.
  EXPECT_EQ(FindFace(catalog, "Sans")->styles, (Styles{FaceStyle::Regular, FaceStyle::Italic,
                                                       FaceStyle::Bold, FaceStyle::BoldItalic}));
  // Light at 300 counts as Regular and Demi at 700 as Bold. The styles come out in the enum's
  // order, not the family's, and Bold Italic is absent as no style given is both.
  EXPECT_EQ(FindFace(catalog, "Bookman")->styles,
            (Styles{FaceStyle::Regular, FaceStyle::Italic, FaceStyle::Bold}));
  EXPECT_EQ(FindFace(catalog, "Script")->styles, (Styles{FaceStyle::Italic}));
  // A family without styles still gets Regular, so its style list is not empty.
  EXPECT_EQ(FindFace(catalog, "Unstyled")->styles, (Styles{FaceStyle::Regular}));
  const CatalogFace& sans = *FindFace(catalog, "sans");
  EXPECT_TRUE(sans.scalable);
  EXPECT_EQ(sans.pointSizes,
            (std::vector<int>{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
}

TEST(FontCatalog, ListsTheSystemFontInItsOneSizeAmongTheFamiliesByName) {
  const std::string longest(LF_FACESIZE - 1, 'L');
  const std::vector<CatalogFace> catalog = BuildCatalog({
      {"courier", {}},
      {"Arial", {}},
      {"Zapf", {}},
      {longest, {}},
      {longest + "x", {}},  // no room for its terminator in a LOGFONT
      {"system", {}},       // a family of that name is shadowed by the System font
  });
  // Sorting ignores case: by plain character codes "courier" would come after "Zapf".
  EXPECT_EQ(Names(catalog),
            (std::vector<std::string>{"Arial", "courier", longest, "System", "Zapf"}));
  const CatalogFace& system = *FindFace(catalog, "SYSTEM");
  EXPECT_FALSE(system.scalable);
  EXPECT_EQ(system.pointSizes, std::vector<int>{10});
  EXPECT_EQ(system.cellHeight, 16);
  // The System font is bold to begin with, so it offers no Regular or Italic.
  EXPECT_EQ(system.styles, (Styles{FaceStyle::Bold, FaceStyle::BoldItalic}));
  EXPECT_EQ(FindFace(catalog, "Helvetica"), nullptr);
}

TEST(FontCatalog, StylesHaveTheirWindowsNames) {
  EXPECT_EQ(StyleName(FaceStyle::Regular), "Regular");
  EXPECT_EQ(StyleName(FaceStyle::Italic), "Italic");
  EXPECT_EQ(StyleName(FaceStyle::Bold), "Bold");
  EXPECT_EQ(StyleName(FaceStyle::BoldItalic), "Bold Italic");
  // StyleOf must agree with IsBold and IsItalic for each of the four combinations.
  for (const bool bold : {false, true}) {
    for (const bool italic : {false, true}) {
      EXPECT_EQ(IsBold(StyleOf(bold, italic)), bold);
      EXPECT_EQ(IsItalic(StyleOf(bold, italic)), italic);
    }
  }
}

}  // namespace
}  // namespace commdlg
