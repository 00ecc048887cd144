// Text: the System font's metrics, cell backgrounds, clipping, extents that
// match the ink, selected fonts showing their size, weight and style, the
// record of drawn texts and DrawText's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi/drawn_texts.h"
#include "platform/gdi/tests/gdi_fixture.h"

namespace gdi::testing {
namespace {

// Draws text through the GDI calls and judges the result by the pixels on the screen, by measured
// extents and by the record of drawn texts. Pixel tests clear the screen to a known colour, draw,
// then count or bound the pixels that differ from that colour. Layout tests read the record
// instead, and because TakeDrawnTexts empties it, they call it first to drop what earlier drawing
// left. Fonts made for a test are selected out of the DC before they are deleted.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The width is the low word of the extent, so a text of 65536 pixels or more comes back wrapped.
int Width(HDC dc, const std::string& text) {
  return LOWORD(GetTextExtent(dc, text.data(), static_cast<int>(text.size())));
}

void Out(HDC dc, int x, int y, const std::string& text) {
  TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
}

// A negative height asks for an em size and a positive one for the height of the whole cell,
// internal leading included. The caller deletes the font.
HFONT MakeFont(int height, int weight = FW_NORMAL, bool italic = false, bool underline = false,
               const char* face = "DejaVu Sans") {
  LOGFONT font;
  font.lfHeight = static_cast<std::int16_t>(height);
  font.lfWeight = static_cast<std::int16_t>(weight);
  font.lfItalic = italic ? 1 : 0;
  font.lfUnderline = underline ? 1 : 0;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&font);
}

// The texts drawn into windows are recorded, as under automation.
class TextTest : public ScreenTest {
 protected:
  // Recording is global state, so it is switched on for each test and off again afterwards, which
  // also drops the texts still kept.
  TextTest() { RecordDrawnTexts(true); }
  ~TextTest() override { RecordDrawnTexts(false); }
};

TEST_F(TextTest, FreshDCHasTheSystemFontAndWindowsDefaults) {
  HDC dc = WindowDC();
  TEXTMETRIC metrics;
  ASSERT_TRUE(GetTextMetrics(dc, &metrics));
  EXPECT_EQ(metrics.tmHeight, 16);
  EXPECT_EQ(metrics.tmAveCharWidth, 7);
  EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
  EXPECT_EQ(metrics.tmWeight, FW_BOLD);
  // The high word of the extent is the cell height, the same 16 as tmHeight.
  EXPECT_EQ(HIWORD(GetTextExtent(dc, "x", 1)), 16);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
  const HFONT font = MakeFont(-20);
  // SelectObject returns the font it replaces, which shows that the fresh DC held the stock System
  // font.
  EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
  // Capitals and small letters average 8 pixels: dialog base units of 8 x 16.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // Adding 26, half of the 52 letters, rounds to the nearest pixel: any total from 390 to 441
  // gives 8.
  EXPECT_EQ((Width(dc, letters) + 26) / 52, 8);
}

TEST_F(TextTest, OpaqueModeFillsExactlyTheCellsAndTransparentKeepsTheBackground) {
  HDC dc = WindowDC();
  const std::string text = "Telra 12:07AM";
  const int width = Width(dc, text);
  const RECT cells{10, 20, 10 + width, 36};

  Clear(RGB(255, 0, 0));
  Out(dc, 10, 20, text);
  // The default mode is opaque, so the white cell background counts as changed along with the
  // black glyphs: the full width times 16 rows.
  EXPECT_EQ(CountNot(kRed, {0, 0, kWidth, kHeight}), width * 16) << "only the cells change";
  // Inside the cells only glyph pixels are not white, so this count is the ink, kept for
  // comparison with the transparent drawing below.
  const int ink = CountNot(kWhite, cells);
  EXPECT_GT(ink, 40);
  // No red is left inside the cells, so CountNot(kRed, cells) is width * 16 and the right side
  // comes down to ink.
  EXPECT_EQ(CountNot(kWhite, cells), CountNot(kRed, cells) - (width * 16 - ink));
  // The ink lies inside the extent GetTextExtent reports.
  const RECT bounds = InkBounds(kRed);
  EXPECT_EQ(bounds, cells);

  Clear(RGB(255, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  Out(dc, 10, 20, text);
  // Without a background fill only the glyph pixels change, and they must be as many as in the
  // opaque drawing.
  EXPECT_EQ(CountNot(kRed, {0, 0, kWidth, kHeight}), ink);
  const RECT inkBounds = InkBounds(kRed);
  EXPECT_GE(inkBounds.left, cells.left);
  EXPECT_LE(inkBounds.right, cells.right);
  EXPECT_GE(inkBounds.top, cells.top);
  EXPECT_LE(inkBounds.bottom, cells.bottom);
  // The ink may fall short of the extent by at most 3 columns, which leaves room for the blank
  // margins of the first and last glyph.
  EXPECT_GT(inkBounds.right - inkBounds.left, width - 4);
}

TEST_F(TextTest, ClippedAndOpaqueExtTextOutStayInsideTheRectangle) {
  HDC dc = WindowDC();
  Clear(RGB(255, 0, 0));
  const std::string text = "Buenos Aires, Friday 7:07PM";
  const RECT rect{20, 10, 60, 30};
  ASSERT_TRUE(ExtTextOut(dc, 5, 12, ETO_CLIPPED, &rect, text.data(), static_cast<UINT>(text.size()),
                         nullptr));
  const RECT bounds = InkBounds(kRed);
  // The cells start at x 5 and cover rows 12 to 28. Cut to the rectangle they keep its left and
  // right edges, 20 and 60, but their own top and bottom, since ETO_CLIPPED alone fills nothing
  // outside the cells.
  EXPECT_EQ(bounds, (RECT{20, 12, 60, 28}));

  // ETO_OPAQUE fills the whole rectangle, even with no text.
  Clear(RGB(255, 0, 0));
  SetBkColor(dc, RGB(0, 0, 255));
  ASSERT_TRUE(ExtTextOut(dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr));
  EXPECT_EQ(CountNot(kRed, {0, 0, kWidth, kHeight}), 40 * 20);
  // RGB(0, 0, 255) is the COLORREF 0xFF0000, with blue in the high byte. Surface pixels are
  // 0xRRGGBB, so blue reads back as 0x0000FF.
  EXPECT_EQ(At(20, 10), 0x0000FFu);

  // Spacing replaces the advances.
  Clear(RGB(255, 0, 0));
  const int spacing[] = {30, 30};
  ExtTextOut(dc, 0, 50, 0, nullptr, "ii", 2, spacing);
  // Two advances of 30 make opaque cells 60 wide, however narrow the letter i is; the rows run
  // from 50 to 50 + 16.
  EXPECT_EQ(InkBounds(kRed), (RECT{0, 50, 60, 66}));
}

TEST_F(TextTest, TextIsClippedToTheVisibleRegion) {
  Clear(RGB(255, 0, 0));
  Region visible(RECT{0, 0, kWidth, kHeight});
  visible.Subtract(RECT{30, 0, 50, kHeight});
  // The origin moves the text but not the region, which is in screen pixels: text at (0, 0) lands
  // at (5, 5), its cells cover rows 5 to 21, and the hole stays at columns 30 to 50.
  HDC dc = WindowDC({5, 5}, visible);
  Out(dc, 0, 0, "WWWWWWWWWWWWWWW");
  EXPECT_EQ(CountNot(kRed, {30, 0, 50, kHeight}), 0);
  EXPECT_GT(CountNot(kRed, {5, 5, 30, 21}), 0);
  EXPECT_GT(CountNot(kRed, {50, 5, 100, 21}), 0);
}

TEST_F(TextTest, AClippedLongLineDrawsWhatItsVisiblePartDraws) {
  HDC dc = WindowDC();
  std::string line;
  while (line.size() < 900) {
    line += "Honolulu,  Friday 12:07PM............  ";
  }
  line.resize(900);
  const int start = 600;
  const int prefix = Width(dc, line.substr(0, start));
  // Character 600 then has its cell at column 0. DrawTextRun has to skip the hidden characters by
  // searching the pen positions and still place the first visible one exactly.
  const int x = -prefix;
  Clear(RGB(255, 0, 0));
  Out(dc, x, 10, line);
  const std::vector<std::uint32_t> whole = ScreenPixels();
  Clear(RGB(255, 0, 0));
  Out(dc, x + prefix, 10, line.substr(start));
  // The part before `start` ends left of the screen, so both show the same.
  const std::vector<std::uint32_t> part = ScreenPixels();
  EXPECT_EQ(whole, part);
}

TEST_F(TextTest, SelectedFontsShowTheirSizeWeightAndStyle) {
  HDC dc = WindowDC();
  SetBkMode(dc, TRANSPARENT);
  // Draws the text alone on a white screen and returns its count of ink pixels and their bounds.
  // The previous font is put back, so none of the test's fonts stays selected between calls.
  const auto ink = [&](HFONT font, const std::string& text) {
    Clear(RGB(255, 255, 255));
    const HGDIOBJ old = SelectObject(dc, font);
    Out(dc, 4, 4, text);
    SelectObject(dc, old);
    return std::pair(CountNot(kWhite, {0, 0, kWidth, kHeight}), InkBounds(kWhite));
  };
  const HFONT small = MakeFont(-12);
  const HFONT large = MakeFont(-36);
  const HFONT bold = MakeFont(-24, FW_BOLD);
  const HFONT normal = MakeFont(-24);
  const HFONT italic = MakeFont(-24, FW_NORMAL, true);
  const HFONT underlined = MakeFont(-24, FW_NORMAL, false, true);

  const RECT smallBounds = ink(small, "H").second;
  const RECT largeBounds = ink(large, "H").second;
  // Em sizes 36 and 12 give a ratio of 3. The tolerance is for whole-pixel rounding, which weighs
  // heavily on a letter only a few pixels high.
  EXPECT_NEAR((largeBounds.bottom - largeBounds.top) / double(smallBounds.bottom - smallBounds.top),
              3.0, 0.5);
  EXPECT_GT(ink(bold, "Hello").first, ink(normal, "Hello").first * 5 / 4);
  // An upright l is a bar; a slanted one spreads over more columns.
  const RECT upright = ink(normal, "l").second;
  const RECT slanted = ink(italic, "l").second;
  EXPECT_GT(slanted.right - slanted.left, upright.right - upright.left + 2);
  // The underline runs under the whole text, below the baseline.
  const RECT plain = ink(normal, "ao").second;
  const RECT line = ink(underlined, "ao").second;
  EXPECT_GT(line.bottom, plain.bottom);

  TEXTMETRIC metrics;
  SelectObject(dc, normal);
  GetTextMetrics(dc, &metrics);
  // Cell height less internal leading is the em size, which a height of -24 requests directly.
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 24);
  SelectObject(dc, underlined);
  GetTextMetrics(dc, &metrics);
  EXPECT_EQ(metrics.tmUnderlined, 1);
  // The underlined font is still selected here, so the System font takes its place before the
  // deletions.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  for (const HFONT font : {small, large, bold, normal, italic, underlined}) {
    EXPECT_TRUE(DeleteObject(font));
  }
}

TEST_F(TextTest, PositiveHeightsPickTheLargestCellThatFits) {
  HDC dc = WindowDC();
  for (const int cell : {10, 13, 16, 20, 31}) {
    const HFONT font = MakeFont(cell);
    const HFONT bigger = MakeFont(-(cell + 1));
    TEXTMETRIC metrics;
    SelectObject(dc, font);
    GetTextMetrics(dc, &metrics);
    EXPECT_LE(metrics.tmHeight, cell);
    const int em = metrics.tmHeight - metrics.tmInternalLeading;
    SelectObject(dc, bigger);
    GetTextMetrics(dc, &metrics);
    // With internal leading of zero or more, em is at most the cell height, so the condition is
    // false and cell + 1 is expected: for a cell of 16, the font made with -17 has an em size of
    // 17.
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, em + 1 > cell + 1 ? em : cell + 1);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    DeleteObject(bigger);
  }
}

TEST_F(TextTest, ExtentIsTheSumOfAdvancesAndWrapsAt16Bits) {
  HDC dc = WindowDC();
  const int w = Width(dc, "W");
  const int i = Width(dc, "i");
  // Advances add up without kerning, so the order and neighbours of the letters do not matter.
  EXPECT_EQ(Width(dc, "WiW"), 2 * w + i);
  // The division loses less than one w and the 10 extra letters more than make up for it, so the
  // total exceeds 70000 and wraps. If w were 15, 4676 letters would measure 70140 and the call
  // would return 70140 - 65536 = 4604.
  const std::string many(70000 / w + 10, 'W');
  const long long total = static_cast<long long>(many.size()) * w;
  EXPECT_EQ(Width(dc, many), total & 0xFFFF);
  // Windows-1252 bytes reach their glyphs: the euro sign and curly quotes.
  EXPECT_GT(Width(dc, "\x80"), 0);
  Clear(RGB(255, 255, 255));
  Out(dc, 0, 0, "\x80\x93\x94");
  EXPECT_GT(CountNot(kWhite, {0, 0, kWidth, 16}), 10);
  EXPECT_EQ(GetTextExtent(HDC(), "x", 1), 0u);
}

TEST_F(TextTest, WindowDCTextsAreRecordedWithOwnerAndPosition) {
  TakeDrawnTexts();
  HDC window = WindowDC({40, 30}, Region(RECT{0, 0, kWidth, kHeight}), HWND(42));
  HDC memory = CreateCompatibleDC(window);
  Out(window, 3, 4, "Tokyo");
  const RECT rect{0, 0, 10, 10};
  ExtTextOut(window, 5, 6, ETO_CLIPPED, &rect, "7:07AM", 6, nullptr);
  // Only window DCs are recorded, so this text must be missing from the two entries below.
  Out(memory, 1, 1, "unseen");
  DeleteDC(memory);
  const std::vector<DrawnText> texts = TakeDrawnTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].window, HWND(42));
  // The position is kept as the caller passed it, without the DC's origin of (40, 30).
  EXPECT_EQ(texts[0].x, 3);
  EXPECT_EQ(texts[0].y, 4);
  EXPECT_EQ(texts[0].text, "Tokyo");
  // Clipping does not shorten the recorded text, though the rectangle hides most of it.
  EXPECT_EQ(texts[1].text, "7:07AM");
  EXPECT_TRUE(TakeDrawnTexts().empty());

  // Recording off, as in the real window: nothing is kept, and what was
  // kept before is forgotten.
  Out(window, 3, 4, "Tokyo");
  RecordDrawnTexts(false);
  Out(window, 3, 4, "Lima");
  EXPECT_TRUE(TakeDrawnTexts().empty());
  RecordDrawnTexts(true);

  // A long run keeps the newest entries only; nothing visible is needed.
  HDC hidden = WindowDC({}, Region(), HWND(43));
  for (int n = 0; n < 100005; ++n) {
    const std::string text = std::to_string(n);
    Out(hidden, n, 0, text);
  }
  const std::vector<DrawnText> kept = TakeDrawnTexts();
  ASSERT_EQ(kept.size(), kDrawnTextLimit);
  // Numbers 0 to 4 are the oldest and have been dropped: 5 to 100004 are 100000 entries.
  EXPECT_EQ(kept.front().text, "5");
  EXPECT_EQ(kept.back().text, "100004");

  // Long lines are kept up to a total size.
  const std::string line(1000, 'x');
  for (int n = 0; n < 20000; ++n) {
    Out(hidden, n, 0, line);
  }
  const std::vector<DrawnText> lines = TakeDrawnTexts();
  // 20000 lines stay below the limit on entries, so the limit on bytes decides: as many whole
  // 1000-byte lines as fit, the newest kept.
  EXPECT_EQ(lines.size(), kDrawnTextBytes / line.size());
  EXPECT_EQ(lines.back().x, 19999);
}

TEST_F(TextTest, DrawTextBreaksAlignsAndUnderlinesPrefixes) {
  HDC dc = WindowDC();
  TakeDrawnTexts();
  RECT calc{10, 10, 10, 10};
  // DT_CALCRECT only measures: it returns the height of one line, 16, and sets the rectangle's
  // right and bottom edges, here to 10 + 16 = 26.
  EXPECT_EQ(DrawText(dc, "Cancel", -1, &calc, DT_SINGLELINE | DT_CALCRECT), 16);
  EXPECT_EQ(calc, (RECT{10, 10, 10 + Width(dc, "Cancel"), 26}));

  // Word breaking: every line fits unless a single word is wider.
  const char* message = "The clock cannot find its map picture anywhere";
  RECT box{0, 0, 90, 0};
  const int height = DrawText(dc, message, -1, &box, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(height % 16, 0);
  EXPECT_GT(height, 16);
  EXPECT_LE(box.right, 90);
  RECT area{0, 0, 90, 100};
  TakeDrawnTexts();
  EXPECT_EQ(DrawText(dc, message, -1, &area, DT_WORDBREAK), height);
  std::string joined;
  const std::vector<DrawnText> lines = TakeDrawnTexts();
  // Each line of the layout is drawn, and so recorded, as one text.
  ASSERT_EQ(static_cast<int>(lines.size()), height / 16);
  for (const DrawnText& line : lines) {
    EXPECT_LE(Width(dc, line.text), 90) << line.text;
    EXPECT_EQ(line.x, 0);
    // The blank at a break belongs to neither line. Putting one back between the lines restores
    // the message only if no word was lost, repeated or split.
    joined += (joined.empty() ? "" : " ") + line.text;
  }
  EXPECT_EQ(joined, message);

  // Centred in both directions on a single line.
  RECT button{0, 0, 100, 40};
  DrawText(dc, "OK", 2, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const std::vector<DrawnText> ok = TakeDrawnTexts();
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_EQ(ok[0].x, (100 - Width(dc, "OK")) / 2);
  // (40 - 16) / 2 = 12.
  EXPECT_EQ(ok[0].y, 12);

  // "&File" shows "File" with F underlined; "&&" is one ampersand.
  Clear(RGB(255, 255, 255));
  RECT menu{0, 60, 100, 80};
  DrawText(dc, "&File && more", -1, &menu, DT_LEFT | DT_SINGLELINE);
  const std::vector<DrawnText> file = TakeDrawnTexts();
  ASSERT_EQ(file.size(), 1u);
  EXPECT_EQ(file[0].text, "File & more");
  // The marks add ink only under the marked characters: compare with the
  // same text drawn without them.
  SetBkMode(dc, TRANSPARENT);
  // Returns the column of every pixel that differs between the two drawings, one entry per pixel.
  // DT_NOPREFIX keeps an ampersand in the plain text literal, so both show the same characters and
  // only the underlines differ.
  const auto added = [&](const char* marked, const char* plain) {
    Clear(RGB(255, 255, 255));
    DrawText(dc, plain, -1, &menu, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    const std::vector<std::uint32_t> without = ScreenPixels();
    Clear(RGB(255, 255, 255));
    DrawText(dc, marked, -1, &menu, DT_LEFT | DT_SINGLELINE);
    std::vector<int> columns;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (At(x, y) != without[static_cast<std::size_t>(y) * kWidth + x]) {
          columns.push_back(x);
        }
      }
    }
    return columns;
  };
  const int f = Width(dc, "F");
  const std::vector<int> underF = added("&File && more", "File & more");
  EXPECT_GE(static_cast<int>(underF.size()), f - 2);
  EXPECT_TRUE(std::ranges::all_of(underF, [&](int x) { return x < f; })) << "only F is underlined";
  // The second mark's ampersand takes no width, so the m starts right after "File ".
  const int m = Width(dc, "File ");
  const std::vector<int> underBoth = added("&File &more", "File more");
  EXPECT_GE(std::ranges::count_if(underBoth, [&](int x) { return x >= m; }), Width(dc, "m") - 2);

  // Expanded tabs stop every eight average widths (7 pixels in the System font).
  TakeDrawnTexts();
  RECT tabs{0, 0, 200, 20};
  DrawText(dc, "a\tb\tc", -1, &tabs, DT_SINGLELINE | DT_EXPANDTABS);
  const std::vector<DrawnText> runs = TakeDrawnTexts();
  ASSERT_EQ(runs.size(), 3u);
  // Eight widths of 7 make a stop every 56 pixels, and each piece between tabs is drawn as its own
  // run: b starts at 56 and c at 112.
  EXPECT_EQ(runs[1].x, 56);
  EXPECT_EQ(runs[2].x, 112);
  RECT measured{0, 0, 0, 0};
  DrawText(dc, "a\tb", -1, &measured, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
  EXPECT_EQ(measured.right, 56 + Width(dc, "b"));
}

TEST_F(TextTest, ALineDrawnAgainInARowLooksAsItDidTheFirstTime) {
  // The second drawing of the same line in a row comes from the line's
  // kept mask, the first from the glyphs: both must set the same pixels.
  Region holed(RECT{0, 0, kWidth, kHeight});
  holed.Subtract(RECT{40, 0, 60, kHeight});
  struct Case {
    const char* what;
    HFONT font;  // none: the System font
    int x;
    int y;
    int bkMode;
    bool clipped;
  };
  const Case cases[] = {
      {"system, opaque", HFONT(), 3, 5, OPAQUE, false},
      {"system, starting left of the screen", HFONT(), -37, 9, OPAQUE, false},
      {"italic, transparent, overhanging", MakeFont(22, FW_NORMAL, true), 2, 40, TRANSPARENT,
       false},
      {"italic, opaque, overhanging", MakeFont(22, FW_NORMAL, true), -3, 30, OPAQUE, false},
      {"bold, clipped to a rectangle", MakeFont(14, FW_BOLD), -5, 70, OPAQUE, true},
      {"underlined, partly below the screen", MakeFont(18, FW_NORMAL, false, true), 1, 108,
       TRANSPARENT, false},
      {"underlined, opaque", MakeFont(18, FW_NORMAL, false, true), 4, 85, OPAQUE, false},
  };
  // The two escapes are Windows-1252 letters above 0x7F, so the mask is also checked for
  // characters outside ASCII.
  const std::string line = "Rio de Janeiro,  Sunday 9:05AM......  \xC5ngstr\xF6m (Wg) ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HDC dc = WindowDC({0, 0}, holed);
    if (c.font) SelectObject(dc, c.font);
    SetBkMode(dc, c.bkMode);
    SetBkColor(dc, RGB(0, 0, 255));
    SetTextColor(dc, RGB(255, 255, 0));
    // Cuts the line on all four sides: it starts 2 rows below the top of the cells and ends 12
    // rows below it.
    const RECT clip{10, c.y + 2, 130, c.y + 12};
    const auto draw = [&] {
      Clear(RGB(255, 0, 0));
      ExtTextOut(dc, c.x, c.y, c.clipped ? ETO_CLIPPED : 0, c.clipped ? &clip : nullptr,
                 line.data(), static_cast<UINT>(line.size()), nullptr);
      return ScreenPixels();
    };
    // Nothing else may be drawn between these calls, or the line would no longer be a repeat. The
    // third drawing checks that the kept mask can be used more than once.
    const std::vector<std::uint32_t> first = draw();
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(draw(), first);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
  }
  for (const Case& c : cases) {
    if (c.font) DeleteObject(c.font);
  }
}

}  // namespace
}  // namespace gdi::testing
