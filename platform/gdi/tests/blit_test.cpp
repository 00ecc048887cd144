// BitBlt, StretchBlt and PatBlt against a slow per-pixel reference on random
// cases, and the colour conversions, raster operations and clipping around
// them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/gdi/tests/gdi_fixture.h"

namespace gdi::testing {
namespace {

// Checks the blitting calls in two ways: a randomized test compares StretchBlt onto a window DC
// with a per-pixel model, and small fixed tests pin single behaviours with hand-picked pixels. One
// generator supplies the pictures, the screen noise, the clipping and the geometry, so each case
// depends on the draws before it and the traced GDI_TEST_SEED replays the run. For a destination
// pixel, Group names the source rows and columns, the test merges their pixels by stretch mode,
// and ApplyRop mixes the result with what the screen held before. The fixture deletes DCs made by
// its WindowDC; a DC made directly is the test's own to delete.
unsigned Seed() {
  const char* text = std::getenv("GDI_TEST_SEED");
  // Text that does not start with a number makes strtoul return 0, so a mistyped seed runs as seed
  // 0 and not as the default.
  return text != nullptr ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 20261220u;
}

// A colour bitmap in a memory DC, with its pixels known.
struct Picture {
  // `dc` is taken from `memory`, so `memory` has to stay declared first: members are initialized
  // in declaration order.
  Picture(int w, int h) : memory(w, h), dc(memory.Dc()), width(w), height(h) {}
  MemoryBitmap memory;
  HDC dc;
  int width;
  int height;
  // Row by row as 0xRRGGBB, so pixel (x, y) is at y * width + x. It stays empty until Paint fills
  // it.
  std::vector<std::uint32_t> pixels;
};

// Mostly black and white, so AND and OR make a visible difference.
void Paint(Picture& picture, std::mt19937& random) {
  // Four of the seven entries are black or white; the other three have mixed bits, which show up
  // swapped channels.
  const std::uint32_t palette[] = {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000,
                                   0xFF0000, 0x00FF80, 0x123456};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t p = palette[random() % std::size(palette)];
      // Appends without clearing, so Paint may run only once per Picture or the indexes no longer
      // match the bitmap.
      picture.pixels.push_back(p);
      // A COLORREF has red in its low byte, the reverse of 0xRRGGBB, so the channels are taken
      // apart: 0x123456 becomes RGB(0x12, 0x34, 0x56).
      SetPixel(picture.dc, x, y,
               RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p)));
    }
  }
}

// The source columns (or rows) that destination offset d stands for, cut to
// [0, limit): every source s whose scaled end lands in d when shrinking, the
// nearest one when stretching up or when eliminated ones are dropped.
std::vector<int> Group(int d, int destSize, int sourceStart, int sourceSize, int limit,
                       bool combine) {
  std::vector<int> group;
  if (sourceSize <= destSize) {
    // Rounds down: stretching 4 columns to 8 sends d = 7 to 7 * 4 / 8 = 3. With equal sizes it
    // yields d itself.
    group.push_back(static_cast<int>(static_cast<long long>(d) * sourceSize / destSize));
  } else {
    for (int s = 0; s < sourceSize; ++s) {
      const long long scaledEnd = (static_cast<long long>(s) + 1) * destSize;
      // The ceiling of scaledEnd / sourceSize, less one. Shrinking 4 to 2, s = 0..3 have scaled
      // ends 2, 4, 6, 8 and land in d = 0, 0, 1, 1. As destSize is smaller than sourceSize here,
      // no d is left without a source.
      if ((scaledEnd + sourceSize - 1) / sourceSize - 1 == d) {
        group.push_back(s);
        // When eliminated pixels are dropped, the first source of the group is the one that
        // survives.
        if (!combine) {
          break;
        }
      }
    }
  }
  std::vector<int> inside;
  for (const int s : group) {
    // The cut comes after the choice. With `combine` off, a first source outside the bitmap leaves
    // the result empty even if its neighbour lies inside, and an empty result means the
    // destination pixel is not touched.
    if (sourceStart + s >= 0 && sourceStart + s < limit) {
      inside.push_back(sourceStart + s);
    }
  }
  return inside;
}

// Works on whole 0xRRGGBB values, as the operations are bitwise. Codes without a case count as
// SRCCOPY, so a new entry in the test's list of operations needs a case here too.
std::uint32_t ApplyRop(DWORD rop, std::uint32_t source, std::uint32_t dest) {
  switch (rop) {
    case SRCPAINT:
      return source | dest;
    case SRCAND:
      return source & dest;
    case SRCINVERT:
      return source ^ dest;
    default:
      return source;
  }
}

class BlitTest : public ScreenTest {};

TEST_F(BlitTest, RandomStretchesMatchThePerPixelReference) {
  const unsigned seed = Seed();
  // Adds the seed to every failure message of this test, which is what makes a random failure
  // repeatable.
  SCOPED_TRACE(::testing::Message() << "GDI_TEST_SEED=" << seed);
  std::mt19937 random(seed);
  const auto uniform = [&](int lo, int hi) {
    // Both ends are included, and hi must not be below lo. The standard fixes the numbers mt19937
    // yields but not those of its distributions, so plain modulo keeps a seed's meaning.
    return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1));
  };
  const DWORD rops[] = {SRCCOPY, SRCCOPY, SRCPAINT, SRCAND, SRCINVERT};
  const int modes[] = {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR};
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    Picture source(uniform(1, 40), uniform(1, 40));
    Paint(source, random);
    Clear(RGB(10, 20, 30));
    for (int i = 0; i < 200; ++i) {
      // Writes to the surface directly, past GDI and its clipping, so that SRCPAINT, SRCAND and
      // SRCINVERT meet varied old pixels.
      m_screen.Row(uniform(0, kHeight - 1))[uniform(0, kWidth - 1)] = random() & 0xFFFFFF;
    }
    // Must be taken before the blit: the reference needs the old pixels as operands and as the
    // expected value wherever nothing is drawn.
    const std::vector<std::uint32_t> before = ScreenPixels();

    // A window at a random origin that sees a random union of rectangles.
    const POINT origin{uniform(-20, 40), uniform(-20, 40)};
    // The region is in screen coordinates and is not moved by `origin`. Its rectangles may
    // overlap, leave gaps or reach past the screen.
    Region visible;
    for (int i = uniform(1, 3); i > 0; --i) {
      const int left = uniform(-10, kWidth);
      const int top = uniform(-10, kHeight);
      visible.Union(RECT{left, top, left + uniform(1, 120), top + uniform(1, 100)});
    }
    // Made without the fixture's WindowDC, which would hold every DC until the test ends; this one
    // is deleted at the end of its round.
    HDC dc = CreateWindowDC(HWND(1), origin, visible);
    const int mode = modes[random() % 3];
    const DWORD rop = rops[random() % std::size(rops)];
    SetStretchBltMode(dc, mode);
    const int w = uniform(1, 100);
    const int h = uniform(1, 80);
    const int x = uniform(-20, 80);
    const int y = uniform(-20, 60);
    // Source rectangles reach past the bitmap now and then.
    const int sw = uniform(1, source.width + 4);
    const int sh = uniform(1, source.height + 4);
    const int sx = uniform(-3, source.width - 1);
    const int sy = uniform(-3, source.height - 1);
    // Success is expected even when clipping or the source bounds leave nothing to draw.
    ASSERT_TRUE(StretchBlt(dc, x, y, w, h, source.dc, sx, sy, sw, sh, rop));

    std::vector<std::uint32_t> expected = before;
    const bool combine = mode != COLORONCOLOR;
    for (int dy = 0; dy < h; ++dy) {
      // Group gets offsets within the full destination rectangle, so clipping hides pixels but
      // never shifts the scaling of the others.
      const std::vector<int> rows = Group(dy, h, sy, sh, source.height, combine);
      for (int dx = 0; dx < w; ++dx) {
        const int screenX = origin.x + x + dx;
        const int screenY = origin.y + y + dy;
        const std::vector<int> columns = Group(dx, w, sx, sw, source.width, combine);
        // A skipped pixel keeps its value from `before`.
        if (rows.empty() || columns.empty() || screenX < 0 || screenY < 0 || screenX >= kWidth ||
            screenY >= kHeight || !visible.Contains(screenX, screenY)) {
          continue;
        }
        // Starts from the value that changes nothing: 0 for the OR of WHITEONBLACK, all ones for
        // the AND used otherwise.
        std::uint32_t value = mode == WHITEONBLACK ? 0 : 0xFFFFFF;
        for (const int r : rows) {
          for (const int c : columns) {
            const std::uint32_t p = source.pixels[static_cast<std::size_t>(r) * source.width + c];
            value = mode == WHITEONBLACK ? value | p : value & p;
          }
        }
        if (!combine) {
          value = source.pixels[static_cast<std::size_t>(rows[0]) * source.width + columns[0]];
        }
        std::uint32_t& out = expected[static_cast<std::size_t>(screenY) * kWidth + screenX];
        out = ApplyRop(rop, value, out);
      }
    }
    const std::vector<std::uint32_t> actual = ScreenPixels();
    // Compares the whole screen, so a stray write outside the destination or the visible region
    // fails as well.
    if (actual != expected) {
      DumpPixels(expected, kWidth, kHeight, "stretch_expected");
      DumpPixels(actual, kWidth, kHeight, "stretch_actual");
      FAIL() << "mode " << mode << " rop " << std::hex << rop << std::dec << " dest " << x << ","
             << y << " " << w << "x" << h << " source " << sx << "," << sy << " " << sw << "x" << sh
             << " of " << source.width << "x" << source.height
             << "; wrote stretch_expected.png and stretch_actual.png";
    }
    DeleteDC(dc);
  }
}

// Each pair merges by mode. BLACKONWHITE ANDs: white with black and red with green both give
// black. WHITEONBLACK ORs: white, then red with green as yellow. COLORONCOLOR keeps the first of
// each pair, white and red.
TEST_F(BlitTest, ShrinkingCombinesEliminatedPixelsByMode) {
  const MemoryBitmap picture(4, 1);
  HDC source = picture.Dc();
  // White, black, red, green: two pairs that shrink to two pixels.
  const COLORREF row[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0)};
  for (int x = 0; x < 4; ++x) {
    SetPixel(source, x, 0, row[x]);
  }
  HDC dc = WindowDC();
  struct Case {
    int mode;
    COLORREF first;
    COLORREF second;
  };
  for (const Case& c : {Case{BLACKONWHITE, RGB(0, 0, 0), RGB(0, 0, 0)},
                        Case{WHITEONBLACK, RGB(255, 255, 255), RGB(255, 255, 0)},
                        Case{COLORONCOLOR, RGB(255, 255, 255), RGB(255, 0, 0)}}) {
    SCOPED_TRACE(c.mode);
    SetStretchBltMode(dc, c.mode);
    StretchBlt(dc, 0, 0, 2, 1, source, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(GetPixel(dc, 0, 0), c.first);
    EXPECT_EQ(GetPixel(dc, 1, 0), c.second);
  }
  // Stretching up repeats pixels whatever the mode.
  SetStretchBltMode(dc, BLACKONWHITE);
  // Columns 0 and 1 show source 0, columns 2 and 3 source 1, up to column 7 with source 3; the
  // single source row fills both rows.
  StretchBlt(dc, 0, 0, 8, 2, source, 0, 0, 4, 1, SRCCOPY);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 7, 1), RGB(0, 255, 0));
}

TEST_F(BlitTest, MonochromeAndColorConvertThroughTheDCColors) {
  HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  // The high bit is the leftmost pixel. One byte would hold both pixels, but rows are padded to 16
  // bits, hence the second.
  const std::uint8_t bits[] = {0b01000000, 0};  // black, white
  const HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
  HDC monoDC = CreateCompatibleDC(display);
  SelectObject(monoDC, mono);
  HDC dc = WindowDC();
  SetTextColor(dc, RGB(0, 0, 255));
  SetBkColor(dc, RGB(255, 255, 0));
  BitBlt(dc, 0, 0, 2, 1, monoDC, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));    // 0 bit: text colour
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 0));  // 1 bit: background colour

  // Colour to monochrome: the source's background colour becomes white.
  SetPixel(dc, 0, 0, RGB(9, 9, 9));
  SetPixel(dc, 1, 0, RGB(200, 200, 200));
  // The match is by equality, not brightness: (9, 9, 9) is nearly black yet turns white, while the
  // light (200, 200, 200) turns black.
  SetBkColor(dc, RGB(9, 9, 9));
  BitBlt(monoDC, 0, 0, 2, 1, dc, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(monoDC, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(monoDC, 1, 0), RGB(0, 0, 0));
  // The DC goes first, since a bitmap still selected into it could not be deleted.
  DeleteDC(monoDC);
  DeleteObject(mono);
  DeleteDC(display);
}

TEST_F(BlitTest, PatternAndDestinationOperations) {
  Clear(RGB(0, 0, 0));
  HDC dc = WindowDC();
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const HGDIOBJ old = SelectObject(dc, red);
  struct Case {
    DWORD rop;
    COLORREF before;
    COLORREF after;
  };
  // With a red brush, PATINVERT turns yellow into green (255 ^ 255 = 0 in red), and DSTINVERT
  // turns 15 into 240 without using the brush.
  const Case cases[] = {{PATCOPY, RGB(1, 2, 3), RGB(255, 0, 0)},
                        {PATINVERT, RGB(255, 255, 0), RGB(0, 255, 0)},
                        {DSTINVERT, RGB(255, 0, 15), RGB(0, 255, 240)},
                        {BLACKNESS, RGB(80, 80, 80), RGB(0, 0, 0)},
                        {WHITENESS, RGB(80, 80, 80), RGB(255, 255, 255)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.rop);
    SetPixel(dc, 5, 5, c.before);
    EXPECT_TRUE(PatBlt(dc, 5, 5, 1, 1, c.rop));
    EXPECT_EQ(GetPixel(dc, 5, 5), c.after);
    SetPixel(dc, 6, 6, c.before);
    EXPECT_TRUE(BitBlt(dc, 6, 6, 1, 1, HDC(), 0, 0, c.rop));  // no source needed
    EXPECT_EQ(GetPixel(dc, 6, 6), c.after);
  }
  // SRCCOPY needs a source, which PatBlt does not have; BitBlt without a source DC refuses it
  // below for the same reason.
  EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, SRCCOPY));
  EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, 0x12345678));
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, HDC(), 0, 0, SRCCOPY));
  // The brush has to leave the DC before DeleteObject will accept it.
  SelectObject(dc, old);
  DeleteObject(red);
}

TEST_F(BlitTest, OverlappingScreenCopiesMoveThePictureIntact) {
  HDC dc = WindowDC();
  for (int x = 0; x < 20; ++x) {
    SetPixel(dc, x, 0, RGB(static_cast<BYTE>(x * 10), 0, 0));
  }
  // Reads columns 0..19 and writes 3..22 of the same row. A plain left-to-right copy would
  // overwrite column 3 before reading it and repeat the first three colours.
  BitBlt(dc, 3, 0, 20, 1, dc, 0, 0, SRCCOPY);
  for (int x = 0; x < 20; ++x) {
    ASSERT_EQ(GetPixel(dc, x + 3, 0), RGB(static_cast<BYTE>(x * 10), 0, 0)) << x;
  }
}

TEST_F(BlitTest, DrawingMarksOnlyVisibleScreenPartsDirty) {
  Clear(RGB(0, 0, 0));
  Region visible(RECT{10, 10, 50, 50});
  visible.Subtract(RECT{20, 20, 30, 30});
  HDC dc = WindowDC({10, 10}, visible);
  // From origin (10, 10) this covers screen rows 10..24. The region cuts it to columns 10..49, and
  // the hole takes 10 x 5 pixels out: 600 - 50 = 550 remain.
  const RECT rect{0, 0, 100, 15};
  FillRect(dc, &rect, HBRUSH(GetStockObject(WHITE_BRUSH)));
  Region dirty;
  // How the dirty area is split into rectangles does not matter, so they are joined into one
  // region. Taking them also empties the list, on which the HasDirty check below depends.
  for (const host::PixelRect& r : m_screen.TakeDirty()) {
    dirty.Union(RECT{r.left, r.top, r.right, r.bottom});
  }
  Region expected(RECT{10, 10, 50, 25});
  expected.Subtract(RECT{20, 20, 30, 30});
  EXPECT_EQ(dirty, expected);
  EXPECT_EQ(CountNot(0, {0, 0, kWidth, kHeight}), 40 * 15 - 10 * 5);
  EXPECT_EQ(At(25, 22), 0u);

  // Drawing into a memory DC leaves the screen alone.
  const MemoryBitmap memory(10, 10);
  FillRect(memory.Dc(), &rect, HBRUSH(GetStockObject(WHITE_BRUSH)));
  EXPECT_FALSE(m_screen.HasDirty());
}

TEST_F(BlitTest, StretchBeyondTheDestinationBitmapIsCutOff) {
  const MemoryBitmap map(64, 48);
  const RECT all{0, 0, 64, 48};
  const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(map.Dc(), &all, blue);
  const MemoryBitmap miniature(16, 16);
  // The destination is larger than the 16 x 16 bitmap: the excess is cut off and the call still
  // succeeds.
  EXPECT_TRUE(StretchBlt(miniature.Dc(), 0, 0, 100, 90, map.Dc(), 0, 0, 64, 48, SRCCOPY));
  EXPECT_EQ(GetPixel(miniature.Dc(), 15, 15), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(miniature.Dc(), 16, 0), 0xFFFFFFFFu);  // outside: CLR_INVALID
  // A negative width is refused, not taken as a request to mirror.
  EXPECT_FALSE(StretchBlt(miniature.Dc(), 0, 0, -16, 16, map.Dc(), 0, 0, 64, 48, SRCCOPY));
  DeleteObject(blue);
}

}  // namespace
}  // namespace gdi::testing
