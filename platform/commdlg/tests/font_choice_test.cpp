// The chooser's choice from the request's LOGFONT and colour, after another
// face is picked, and back into the LOGFONT and font type the program gets.
#include "platform/commdlg/font_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/commdlg/commdlg.h"
#include "platform/commdlg/standard_colors.h"

namespace commdlg {
namespace {

// Follows a choice through its life: InitialChoice makes it from a request, WithFace carries it to
// another face, ListedSizes gives the sizes to show beside it, and LogFontOf and FontTypeOf turn
// it into what the program receives. The tests share this small catalog, whose families differ in
// the styles they lack, so that fallbacks can be seen. BuildCatalog adds the System font to it by
// itself. The colour matching is tested at the end.
std::vector<CatalogFace> Catalog() {
  return BuildCatalog({
      {"Sans",
       {{"Book", 400, false},
        {"Oblique", 400, true},
        {"Bold", 700, false},
        {"Bold Oblique", 700, true}}},
      {"Mono", {{"Book", 400, false}, {"Bold", 700, false}}},
      {"Script", {{"Medium Italic", 400, true}}},
  });
}

// Leaves the height alone, since the tests pass the size to InitialChoice separately, as emPixels.
LOGFONT Font(const char* face, int weight = FW_NORMAL, bool italic = false) {
  LOGFONT font;
  font.lfWeight = static_cast<std::int16_t>(weight);
  font.lfItalic = italic ? 1 : 0;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

std::size_t ColorNamed(std::string_view name) {
  for (std::size_t i = 0; i < kStandardColors.size(); ++i) {
    if (kStandardColors[i].name == name) return i;
  }
  // An unknown name gives an index past the end, which no valid choice can equal, so a misspelt
  // name fails the comparison.
  return kStandardColors.size();
}

// Pixels are points times 96/72, rounded: 8 points make 10.67, so 11 pixels, and 11 pixels make
// 8.25, so 8 points again. Without a clean round trip, a dialog reopened on its own result would
// show another size.
TEST(FontChoice, PointsAndPixelsRoundTripForEveryListedSize) {
  for (const int points : kStandardPointSizes) {
    EXPECT_EQ(PointsOfEmPixels(EmPixelsOfPoints(points)), points) << points;
  }
  EXPECT_EQ(EmPixelsOfPoints(8), 11);
  EXPECT_EQ(EmPixelsOfPoints(10), 13);
  EXPECT_EQ(EmPixelsOfPoints(12), 16);
  EXPECT_EQ(EmPixelsOfPoints(72), 96);
}

TEST(FontChoice, OpensOnTheFaceStyleSizeEffectsAndColourAsked) {
  const std::vector<CatalogFace> catalog = Catalog();
  struct Case {
    LOGFONT font;
    int emPixels;
    COLORREF color;
    FontChoice expected;
  };
  LOGFONT underlined = Font("sans", FW_BOLD, true);
  underlined.lfUnderline = 1;
  underlined.lfStrikeOut = 1;
  // Sizes go in as pixels and come out as points: 19 pixels are 14.25, so 14 points, and 17 are
  // 12.75, so 13. Mono is the first face for the missing Helvetica because the catalog is sorted
  // by name, not kept in the order given.
  const Case cases[] = {
      {underlined,
       19,
       RGB(0, 128, 128),
       {"Sans", FaceStyle::BoldItalic, 14, true, true, ColorNamed("Teal")}},
      // The nearest style the face has: the weight matters more than the slant.
      {Font("Mono", FW_BOLD, true),
       16,
       RGB(0, 0, 255),
       {"Mono", FaceStyle::Bold, 12, false, false, ColorNamed("Blue")}},
      {Font("Script", FW_BOLD),
       16,
       0,
       {"Script", FaceStyle::Italic, 12, false, false, ColorNamed("Black")}},
      // A size off the list stays as it is; a colour off it goes to the nearest.
      {Font("Sans"),
       17,
       RGB(250, 10, 5),
       {"Sans", FaceStyle::Regular, 13, false, false, ColorNamed("Red")}},
      // A face that is not installed: the first one.
      {Font("Helvetica"), 16, 0, {"Mono", FaceStyle::Regular, 12, false, false, 0}},
      // The System font in its one size, whatever was asked.
      {Font("System", FW_BOLD), 14, 0, {"System", FaceStyle::Bold, 10, false, false, 0}},
      // A LOGFONT of zeros: the System font, as GDI takes it.
      {LOGFONT{}, 0, 0, {"System", FaceStyle::Bold, 10, false, false, 0}},
  };
  for (const Case& test : cases) {
    InitialRequest request;
    request.font = &test.font;
    request.emPixels = test.emPixels;
    request.color = test.color;
    EXPECT_EQ(InitialChoice(catalog, request), test.expected) << test.font.lfFaceName;
  }
}

TEST(FontChoice, WithoutALogFontOpensOnDefaultsAndAStyleNameWins) {
  const std::vector<CatalogFace> catalog = Catalog();
  // A request with no font ends up where a LOGFONT of zeros does: System, Bold, 10 points, the
  // first colour.
  EXPECT_EQ(InitialChoice(catalog, InitialRequest{}),
            (FontChoice{"System", FaceStyle::Bold, 10, false, false, 0}));
  const LOGFONT font = Font("Sans", FW_NORMAL);
  InitialRequest request;
  request.font = &font;
  request.emPixels = 13;
  // The LOGFONT asks for normal weight, so Bold Italic can only have come from the name.
  request.styleName = "Bold Italic";
  EXPECT_EQ(InitialChoice(catalog, request).style, FaceStyle::BoldItalic);
  request.styleName = "Oblique";  // not a name of ours: the LOGFONT's style
  EXPECT_EQ(InitialChoice(catalog, request).style, FaceStyle::Regular);
}

TEST(FontChoice, AnotherFaceKeepsWhatItCanOfStyleAndSize) {
  const std::vector<CatalogFace> catalog = Catalog();
  const FontChoice start{"Sans", FaceStyle::BoldItalic, 36, true, false, 3};
  // Mono has no Bold Italic, so the weight is kept and the slant dropped; size, effects and colour
  // carry over.
  EXPECT_EQ(WithFace(start, *FindFace(catalog, "Mono")),
            (FontChoice{"Mono", FaceStyle::Bold, 36, true, false, 3}));
  EXPECT_EQ(WithFace(start, *FindFace(catalog, "System")),
            (FontChoice{"System", FaceStyle::BoldItalic, 10, true, false, 3}));
  // Each call sees only the choice it is given: the 36 points lost to System's single size do not
  // come back with Sans, which keeps the 10.
  EXPECT_EQ(WithFace(WithFace(start, *FindFace(catalog, "System")), *FindFace(catalog, "Sans")),
            (FontChoice{"Sans", FaceStyle::BoldItalic, 10, true, false, 3}));
}

TEST(FontChoice, ListsTheChosenSizeAmongTheStandardOnesWithinTheLimits) {
  const std::vector<CatalogFace> catalog = Catalog();
  const CatalogFace& sans = *FindFace(catalog, "Sans");
  // 13 is not a standard size, so it is slipped in between 12 and 14 to be selectable.
  EXPECT_EQ(ListedSizes(sans, 13, {}),
            (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
  // Both limits are inclusive: 10 and 16 stay, 8 and 9 go.
  EXPECT_EQ(ListedSizes(sans, 12, {10, 16}), (std::vector<int>{10, 11, 12, 14, 16}));
  // A maximum of 0 means no upper limit. The chosen 12 lies below the minimum and is not added.
  EXPECT_EQ(ListedSizes(sans, 12, {20, 0}), (std::vector<int>{20, 22, 24, 26, 28, 36, 48, 72}));
  // A face that does not scale lists its own size only, so the 14 asked for is left out.
  EXPECT_EQ(ListedSizes(*FindFace(catalog, "System"), 14, {}), std::vector<int>{10});
}

TEST(FontChoice, BecomesTheLogFontAndFontTypeTheProgramGets) {
  const std::vector<CatalogFace> catalog = Catalog();
  const FontChoice choice{"Sans", FaceStyle::BoldItalic, 14, true, false, 0};
  const LOGFONT font = LogFontOf(choice, *FindFace(catalog, "Sans"));
  // 14 points are 18.67 pixels, rounded to 19. The minus sign tells GDI to match the character
  // height rather than the cell height.
  EXPECT_EQ(font.lfHeight, -19);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  EXPECT_EQ(font.lfItalic, 1);
  EXPECT_EQ(font.lfUnderline, 1);
  EXPECT_EQ(font.lfStrikeOut, 0);
  EXPECT_STREQ(font.lfFaceName, "Sans");
  EXPECT_EQ(FontTypeOf(choice, *FindFace(catalog, "Sans")),
            SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE);

  const FontChoice regular{"Mono", FaceStyle::Regular, 8, false, true, 0};
  EXPECT_EQ(LogFontOf(regular, *FindFace(catalog, "Mono")).lfHeight, -11);
  EXPECT_EQ(LogFontOf(regular, *FindFace(catalog, "Mono")).lfWeight, FW_NORMAL);
  EXPECT_EQ(LogFontOf(regular, *FindFace(catalog, "Mono")).lfStrikeOut, 1);
  EXPECT_EQ(FontTypeOf(regular, *FindFace(catalog, "Mono")), SCREEN_FONTTYPE | REGULAR_FONTTYPE);

  // The System font is asked for by its cell, so GDI gives back the same font.
  const CatalogFace& system = *FindFace(catalog, "System");
  const FontChoice slanted{"System", FaceStyle::BoldItalic, 10, false, false, 0};
  // Positive, so GDI reads it as a cell height, the 16 of the catalog's System entry, where the 10
  // points would have given -13.
  EXPECT_EQ(LogFontOf(slanted, system).lfHeight, 16);
  EXPECT_STREQ(LogFontOf(slanted, system).lfFaceName, "System");
  // The same style in Sans carries no SIMULATED_FONTTYPE; the flag comes from the face, not from
  // the style.
  EXPECT_EQ(FontTypeOf(slanted, system),
            SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE | SIMULATED_FONTTYPE);
}

TEST(StandardColors, NearestEntryForAnyColour) {
  EXPECT_EQ(kStandardColors[NearestStandardColor(RGB(0, 0, 255))].name, "Blue");
  EXPECT_EQ(kStandardColors[NearestStandardColor(RGB(255, 255, 255))].name, "White");
  // Squared distance is 8² + 10² = 164 to Maroon, against 120² + 10² = 14500 to Black.
  EXPECT_EQ(kStandardColors[NearestStandardColor(RGB(120, 0, 10))].name, "Maroon");
  // Silver is 64 + 64 + 4 = 132 away, White 10275.
  EXPECT_EQ(kStandardColors[NearestStandardColor(RGB(200, 200, 190))].name, "Silver");
}

}  // namespace
}  // namespace commdlg
