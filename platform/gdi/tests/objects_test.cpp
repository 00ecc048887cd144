// GDI objects and DCs: selection, deletion rules, stale and wrong handles,
// saved states, live counts for leak checks, system colours, font families.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gdi/font_list.h"
#include "platform/gdi/tests/gdi_fixture.h"

namespace gdi::testing {
namespace {

// Exercises handles through the public calls: objects are created, selected into DCs, deselected
// and deleted, and the checks read return values, live counts or screen pixels. Selection ties
// objects and DCs together, because an object held by a DC refuses deletion. Tests therefore put
// the earlier object back, restore a saved state or delete the DC before they delete the object.
// Later tests follow window DCs onto the screen and check system colours, frames and the font
// list. The constant below is the failure result of the colour calls; its top byte is set, so no
// RGB() value equals it.
constexpr COLORREF kInvalidColor = 0xFFFFFFFF;

// DCs made with WindowDC() are deleted by the fixture after the test body; DCs created directly
// must be deleted by the test itself.
class ObjectsTest : public ScreenTest {};

TEST_F(ObjectsTest, CountsReturnToTheirStartAfterCreateDeletePairs) {
  const std::size_t objects = LiveObjectCount();
  const std::size_t dcs = LiveDCCount();
  // The device name is accepted in mixed case here and in capitals in the next test.
  HDC display = CreateDC("Display", nullptr, nullptr, nullptr);
  HDC memory = CreateCompatibleDC(display);
  HDC window = CreateWindowDC(HWND(3), {}, Region(RECT{0, 0, 10, 10}));
  const HBITMAP bitmap = CreateCompatibleBitmap(display, 8, 8);
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  LOGFONT logFont;
  logFont.lfHeight = -20;
  const HFONT font = CreateFontIndirect(&logFont);
  // Bitmap, brush and font make three objects; the DCs have a count of their own.
  EXPECT_EQ(LiveObjectCount(), objects + 3);
  EXPECT_EQ(LiveDCCount(), dcs + 3);
  // Stock objects are not counted.
  GetStockObject(BLACK_BRUSH);
  SelectObject(memory, bitmap);
  SelectObject(memory, brush);
  SelectObject(memory, font);
  EXPECT_EQ(LiveObjectCount(), objects + 3);

  // The DCs go first: while memory exists it holds the bitmap, brush and font, and their deletion
  // would be refused.
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_TRUE(DeleteDC(window));
  EXPECT_TRUE(DeleteDC(display));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_EQ(LiveObjectCount(), objects);
  EXPECT_EQ(LiveDCCount(), dcs);
}

TEST_F(ObjectsTest, SelectObjectReturnsThePreviousObjectOfItsKind) {
  HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC memory = CreateCompatibleDC(display);
  const HBITMAP first = CreateCompatibleBitmap(display, 2, 2);
  const HBITMAP second = CreateCompatibleBitmap(display, 2, 2);
  const HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  // Kept so that it can be selected again at the end, which is what frees the test's own bitmap
  // for deletion.
  const HGDIOBJ defaultBitmap = SelectObject(memory, first);
  EXPECT_TRUE(defaultBitmap);
  EXPECT_EQ(SelectObject(memory, second), HGDIOBJ(first));
  // A fresh memory DC starts with the white stock brush and the black stock pen, so those come
  // back from the first selections.
  EXPECT_EQ(SelectObject(memory, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(memory, GetStockObject(NULL_PEN)), GetStockObject(BLACK_PEN));

  // Bitmaps go only into memory DCs, and into one at a time.
  HDC other = CreateCompatibleDC(display);
  // Refused because memory still holds second; first is free by now, so the next refusal is due to
  // display not being a memory DC.
  EXPECT_FALSE(SelectObject(other, second));
  EXPECT_FALSE(SelectObject(display, first));
  EXPECT_FALSE(SelectObject(memory, HGDIOBJ(0x7FFFFFF)));
  EXPECT_FALSE(SelectObject(memory, HGDIOBJ()));
  EXPECT_FALSE(SelectObject(HDC(0x7FFFFFF), brush));

  // Selected and stock objects are not deleted; deselected ones are.
  EXPECT_FALSE(DeleteObject(second));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  // The default bitmap is not selected at this point, yet it still can't be deleted.
  EXPECT_FALSE(DeleteObject(defaultBitmap));
  SelectObject(memory, defaultBitmap);
  SelectObject(memory, GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(second));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(first));
  DeleteDC(other);
  DeleteDC(memory);
  DeleteDC(display);
}

TEST_F(ObjectsTest, StaleZeroAndWrongHandlesAreRefused) {
  // A zero handle is accepted here as the reference DC, whereas a deleted one is refused further
  // down.
  HDC dc = CreateCompatibleDC(HDC());
  const HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
  ASSERT_TRUE(DeleteObject(brush));
  ASSERT_TRUE(DeleteDC(dc));
  const RECT rect{0, 0, 4, 4};
  // A new object never reuses a deleted handle.
  const HBRUSH next = CreateSolidBrush(RGB(2, 2, 2));
  EXPECT_NE(next, brush);
  // Both kinds of bad handle must give the same failure value: one that was valid once, and zero.
  for (const HDC stale : {dc, HDC()}) {
    EXPECT_FALSE(DeleteDC(stale));
    EXPECT_EQ(SetTextColor(stale, 0), kInvalidColor);
    EXPECT_EQ(GetBkColor(stale), kInvalidColor);
    EXPECT_EQ(SetBkMode(stale, OPAQUE), 0);
    EXPECT_EQ(SetStretchBltMode(stale, COLORONCOLOR), 0);
    EXPECT_FALSE(SelectObject(stale, next));
    EXPECT_EQ(FillRect(stale, &rect, next), 0);
    EXPECT_FALSE(TextOut(stale, 0, 0, "x", 1));
    EXPECT_FALSE(PatBlt(stale, 0, 0, 1, 1, BLACKNESS));
    EXPECT_EQ(GetPixel(stale, 0, 0), kInvalidColor);
    EXPECT_EQ(SaveDC(stale), 0);
    TEXTMETRIC metrics;
    EXPECT_FALSE(GetTextMetrics(stale, &metrics));
  }
  EXPECT_FALSE(CreateCompatibleBitmap(dc, 2, 2));
  EXPECT_FALSE(CreateCompatibleDC(dc));
  EXPECT_FALSE(DeleteObject(brush));
  HDC live = WindowDC();
  EXPECT_FALSE(SelectObject(live, brush));
  EXPECT_EQ(FillRect(live, &rect, brush), 0);
  // The destination is live, so the stale source alone makes the copy fail.
  EXPECT_FALSE(BitBlt(live, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
  EXPECT_FALSE(CreateDC("PRINTER", nullptr, nullptr, nullptr));
  EXPECT_FALSE(CreateDC(nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(GetStockObject(99));
  EXPECT_FALSE(SetBkMode(live, 7));
  DeleteObject(next);
}

TEST_F(ObjectsTest, HandleNumbersWrapInAWordAndPassOverThoseInUse) {
  // A font travels in WM_SETFONT's WPARAM, so every handle fits in a word;
  // after the last number the first free ones come round again.
  const HBRUSH kept = CreateSolidBrush(RGB(1, 1, 1));
  bool wrapped = false;
  DWORD previous = HGDIOBJ(kept).value;
  // There are 0xFF00 numbers from 0x100 to 0xFFFF, fewer than the 0x10000 rounds, so the numbering
  // must wrap even though each brush is deleted at once.
  for (int i = 0; i < 0x10000; ++i) {
    const HBRUSH brush = CreateSolidBrush(RGB(2, 2, 2));
    ASSERT_TRUE(brush);
    ASSERT_LE(brush.value, 0xFFFFu);
    ASSERT_GE(brush.value, 0x100u) << "numbers below 0x100 are COLOR_ values";
    ASSERT_NE(brush, kept);
    // A number lower than the one before it shows that the numbering started again.
    wrapped = wrapped || brush.value < previous;
    previous = brush.value;
    ASSERT_TRUE(DeleteObject(brush));
  }
  EXPECT_TRUE(wrapped);
  EXPECT_TRUE(DeleteObject(kept));
}

TEST_F(ObjectsTest, RestoreDCBringsBackSavedAttributesAndObjects) {
  HDC dc = WindowDC();
  const HBRUSH brush = CreateSolidBrush(RGB(5, 5, 5));
  const int level = SaveDC(dc);
  EXPECT_EQ(level, 1);
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, brush);
  EXPECT_EQ(SaveDC(dc), 2);
  SetTextColor(dc, RGB(4, 5, 6));
  // -1 means the latest save: level 2 is taken off, and the text colour returns from (4, 5, 6) to
  // (1, 2, 3).
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_TRUE(RestoreDC(dc, level));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  // Restoring level 1 used it up, so nothing is left to restore.
  EXPECT_FALSE(RestoreDC(dc, 1));
  EXPECT_TRUE(DeleteObject(brush));  // no longer selected anywhere
}

TEST_F(ObjectsTest, WindowDCsFollowTheirWindow) {
  Clear(RGB(0, 0, 0));
  HDC dc = WindowDC({10, 10}, Region(RECT{10, 10, 20, 20}), HWND(9));
  EXPECT_EQ(OwnerOfDC(dc), HWND(9));
  EXPECT_EQ(OwnerOfDC(HDC()), HWND());
  SetPixel(dc, 0, 0, RGB(255, 255, 255));
  EXPECT_EQ(At(10, 10), 0xFFFFFFu);
  UpdateWindowDC(dc, {50, 40}, Region(RECT{50, 40, 60, 50}));
  SetPixel(dc, 0, 0, RGB(0, 0, 255));
  // Screen pixels hold red in the high byte and COLORREF holds it in the low one, so RGB(0, 0,
  // 255) reads as 0x0000FF.
  EXPECT_EQ(At(50, 40), 0x0000FFu);
  // x = 20 from the new origin is screen x = 70, beyond the visible right edge at 60.
  EXPECT_EQ(SetPixel(dc, 20, 0, RGB(0, 0, 255)), kInvalidColor);  // now covered
  EXPECT_EQ(GetPixel(dc, 20, 0), kInvalidColor);
}

TEST_F(ObjectsTest, SystemColoursFollowTheWindows31Scheme) {
  EXPECT_EQ(GetSysColor(COLOR_BACKGROUND), RGB(128, 128, 0));
  EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(99), RGB(0, 0, 0));
  // COLOR_... + 1 stands for a brush of that colour.
  HDC dc = WindowDC();
  const RECT rect{0, 0, 2, 2};
  // The added 1 keeps colour index 0 from looking like a zero handle.
  EXPECT_EQ(FillRect(dc, &rect, HBRUSH(COLOR_ACTIVECAPTION + 1)), 1);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 128));
}

TEST_F(ObjectsTest, FrameAndInvertRect) {
  Clear(RGB(0, 0, 0));
  HDC dc = WindowDC();
  const RECT rect{2, 2, 8, 6};
  EXPECT_EQ(FrameRect(dc, &rect, HBRUSH(GetStockObject(WHITE_BRUSH))), 1);
  // The rectangle is 6 by 4: two full rows of 6, plus two side pixels in each of the 2 rows
  // between, 16 in all.
  EXPECT_EQ(CountNot(0, {0, 0, kWidth, kHeight}), 2 * 6 + 2 * 2);
  EXPECT_EQ(At(2, 2), 0xFFFFFFu);
  // Right and bottom are exclusive, so the last corner of {2, 2, 8, 6} is (7, 5).
  EXPECT_EQ(At(7, 5), 0xFFFFFFu);
  EXPECT_EQ(At(4, 4), 0u);
  // Frame and interior are both inverted: the white frame turns black and the black inside turns
  // white.
  EXPECT_TRUE(InvertRect(dc, &rect));
  EXPECT_EQ(At(2, 2), 0u);
  EXPECT_EQ(At(4, 4), 0xFFFFFFu);
}

TEST_F(ObjectsTest, FontFamiliesAreListedOnceWithTheirStyles) {
  const std::vector<FontFamily> families = ListFontFamilies();
  ASSERT_FALSE(families.empty());
  EXPECT_TRUE(std::ranges::is_sorted(families, {}, &FontFamily::name));
  const auto dejavu = std::ranges::find(families, "DejaVu Sans", &FontFamily::name);
  // Must stop the test here, since the checks below dereference the iterator.
  ASSERT_NE(dejavu, families.end());
  EXPECT_TRUE(std::ranges::any_of(
      dejavu->styles, [](const FontStyle& s) { return s.weight == FW_BOLD && !s.italic; }));
  EXPECT_EQ(dejavu->styles.front().italic, false);
}

}  // namespace
}  // namespace gdi::testing
