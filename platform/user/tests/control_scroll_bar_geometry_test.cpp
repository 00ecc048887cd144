// Scroll bar geometry: arrows, thumb placement, hit-testing and the
// position a dragged thumb stands for.
#include <gtest/gtest.h>

#include "platform/user/controls/scroll_bar_geometry.h"

namespace user {
namespace {

// The setup dialog's speed bar: 250 x 16 pixels, range 0..20.
const ScrollBarGeometry kSpeedBar(RECT{0, 0, 250, 16}, false);

TEST(ScrollBarGeometry, SquareArrowsAndThumbAtTheEndsOfTheRange) {
  EXPECT_EQ(kSpeedBar.ArrowLength(), 16);
  EXPECT_EQ(kSpeedBar.ArrowRect(ScrollBarPart::LineUp), (RECT{0, 0, 16, 16}));
  EXPECT_EQ(kSpeedBar.ArrowRect(ScrollBarPart::LineDown), (RECT{234, 0, 250, 16}));
  // The thumb is as long as an arrow, so its start can travel 250 - 3 * 16 = 202 pixels, from 16
  // to 218. Position 10 of 20 gives 16 + 101 = 117.
  EXPECT_EQ(kSpeedBar.ThumbRect({0, 20, 0}), (RECT{16, 0, 32, 16}));
  EXPECT_EQ(kSpeedBar.ThumbRect({0, 20, 20}), (RECT{218, 0, 234, 16}));
  EXPECT_EQ(kSpeedBar.ThumbRect({0, 20, 10}), (RECT{117, 0, 133, 16}));
  // Positions outside the range are shown at its ends.
  EXPECT_EQ(kSpeedBar.ThumbRect({0, 20, 99}), kSpeedBar.ThumbRect({0, 20, 20}));
  EXPECT_EQ(kSpeedBar.ThumbRect({0, 20, -5}), kSpeedBar.ThumbRect({0, 20, 0}));
}

TEST(ScrollBarGeometry, VerticalBarRunsDownwards) {
  const ScrollBarGeometry bar(RECT{100, 10, 116, 110}, true);
  EXPECT_EQ(bar.ArrowRect(ScrollBarPart::LineUp), (RECT{100, 10, 116, 26}));
  EXPECT_EQ(bar.ArrowRect(ScrollBarPart::LineDown), (RECT{100, 94, 116, 110}));
  // At the maximum the thumb ends where the lower arrow begins, at 94, so it starts at 94 - 16 =
  // 78.
  EXPECT_EQ(bar.ThumbRect({5, 15, 15}), (RECT{100, 78, 116, 94}));
  EXPECT_EQ(bar.HitTest({108, 12}, {5, 15, 10}), ScrollBarPart::LineUp);
  EXPECT_EQ(bar.HitTest({108, 100}, {5, 15, 10}), ScrollBarPart::LineDown);
}

TEST(ScrollBarGeometry, HitTestFindsEveryPart) {
  const ScrollRange range{0, 20, 10};  // thumb 117..133
  struct Case {
    int x;
    ScrollBarPart part;
  };
  // The values sit on both sides of each boundary. A part includes its first pixel and excludes
  // its end, so 132 is still thumb and 133 is already page down.
  const Case cases[] = {
      {0, ScrollBarPart::LineUp},     {15, ScrollBarPart::LineUp},
      {16, ScrollBarPart::PageUp},    {116, ScrollBarPart::PageUp},
      {117, ScrollBarPart::Thumb},    {132, ScrollBarPart::Thumb},
      {133, ScrollBarPart::PageDown}, {233, ScrollBarPart::PageDown},
      {234, ScrollBarPart::LineDown}, {249, ScrollBarPart::LineDown},
      {250, ScrollBarPart::None},     {-1, ScrollBarPart::None},
  };
  for (const Case& c : cases) EXPECT_EQ(kSpeedBar.HitTest({c.x, 8}, range), c.part) << c.x;
  // The bottom edge is excluded too: x = 50 lies on the shaft, but y = 16 is just below the bar.
  EXPECT_EQ(kSpeedBar.HitTest({50, 16}, range), ScrollBarPart::None);
}

TEST(ScrollBarGeometry, EmptyRangeHasNoThumbAndNoShaftParts) {
  // With minimum and maximum equal there is nowhere to scroll. The shaft answers None, while the
  // arrows are still hit.
  const ScrollRange empty{0, 0, 0};
  EXPECT_FALSE(kSpeedBar.HasThumb(empty));
  EXPECT_EQ(kSpeedBar.HitTest({100, 8}, empty), ScrollBarPart::None);
  EXPECT_EQ(kSpeedBar.HitTest({5, 8}, empty), ScrollBarPart::LineUp);
}

TEST(ScrollBarGeometry, ShortBarSqueezesArrowsAndDropsTheThumb) {
  // Two arrows of 16 do not fit in 20 pixels, so each gets half. No shaft is left for a thumb, and
  // x = 12 falls in the second arrow.
  const ScrollBarGeometry bar(RECT{0, 0, 20, 16}, false);
  EXPECT_EQ(bar.ArrowLength(), 10);
  EXPECT_FALSE(bar.HasThumb({0, 10, 5}));
  EXPECT_EQ(bar.HitTest({12, 3}, {0, 10, 5}), ScrollBarPart::LineDown);
}

TEST(ScrollBarGeometry, DraggedThumbMapsBackToTheNearestPosition) {
  // The position held here stays 0 throughout, so the answers below must come from the thumb's
  // start and not from the range's own position.
  const ScrollRange range{0, 20, 0};
  for (int position = 0; position <= 20; ++position) {
    const ScrollRange at{0, 20, position};
    // The 20 steps share 202 pixels, about 10 each, so a start rounded to a whole pixel still lies
    // nearest to the position it came from.
    EXPECT_EQ(kSpeedBar.PositionAtThumbStart(kSpeedBar.ThumbStart(at), range), position);
  }
  EXPECT_EQ(kSpeedBar.PositionAtThumbStart(-100, range), 0);
  EXPECT_EQ(kSpeedBar.PositionAtThumbStart(1000, range), 20);
  // A negative range start works the same way.
  const ScrollRange shifted{-10, 10, 0};
  // Position 0 is halfway along -10 to 10, so an answer that forgot to add the minimum would be
  // 10.
  EXPECT_EQ(kSpeedBar.PositionAtThumbStart(kSpeedBar.ThumbStart(shifted), shifted), 0);
}

}  // namespace
}  // namespace user
