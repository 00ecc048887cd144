// Region algebra and the screen's dirty-rectangle list.
#include "platform/gdi/region.h"

#include <gtest/gtest.h>

#include "platform/host/surface.h"

namespace gdi {
namespace {

TEST(RegionTest, SetOperationsKeepExactPixels) {
  Region region(RECT{0, 0, 10, 10});
  region.Subtract(RECT{2, 2, 4, 4});
  EXPECT_FALSE(region.Contains(3, 3));
  EXPECT_TRUE(region.Contains(1, 3));
  EXPECT_FALSE(region.Contains(10, 0));  // right edge is exclusive
  EXPECT_EQ(region.Bounds(), (RECT{0, 0, 10, 10}));

  region.Intersect(RECT{3, 0, 20, 3});
  EXPECT_EQ(region.Rects(), (std::vector<RECT>{{3, 0, 10, 2}, {4, 2, 10, 3}}));

  region.Union(RECT{0, 0, 3, 2});
  EXPECT_TRUE(region.Contains(0, 0));
  region.Offset(5, 5);
  EXPECT_TRUE(region.Contains(5, 5));
  EXPECT_FALSE(region.Contains(0, 0));

  Region copy = region;
  EXPECT_EQ(copy, region);
  copy.Clear();
  EXPECT_TRUE(copy.Empty());
  EXPECT_EQ(copy.Bounds(), RECT{});
  EXPECT_FALSE(region.Empty());
}

TEST(RegionTest, EmptyRectanglesAddNothingAndIntersectToNothing) {
  Region region(RECT{5, 5, 5, 9});
  EXPECT_TRUE(region.Empty());
  region.Union(RECT{0, 0, 4, 4});
  region.Union(RECT{8, 8, 2, 2});
  EXPECT_EQ(region, Region(RECT{0, 0, 4, 4}));
  region.Intersect(RECT{1, 1, 1, 1});
  EXPECT_TRUE(region.Empty());
  EXPECT_EQ(region, Region());
}

TEST(RegionTest, MovedFromRegionIsEmptyAndUsable) {
  Region a(RECT{0, 0, 2, 2});
  Region b(std::move(a));
  EXPECT_TRUE(b.Contains(1, 1));
  EXPECT_TRUE(a.Empty());  // NOLINT(bugprone-use-after-move): documented state
  a.Union(RECT{0, 0, 1, 1});
  EXPECT_TRUE(a.Contains(0, 0));
  b = std::move(a);
  EXPECT_FALSE(b.Contains(1, 1));
}

TEST(SurfaceTest, DirtyRectanglesAreClippedAndMerged) {
  host::Surface surface(100, 50);
  surface.MarkDirty({-10, -10, 10, 10});
  surface.MarkDirty({90, 40, 200, 200});
  surface.MarkDirty({50, 20, 50, 30});  // empty
  EXPECT_EQ(surface.TakeDirty(), (std::vector<host::PixelRect>{{0, 0, 10, 10}, {90, 40, 100, 50}}));
  EXPECT_FALSE(surface.HasDirty());

  // A bridge between two rectangles merges all three into one hull.
  surface.MarkDirty({0, 0, 10, 10});
  surface.MarkDirty({20, 0, 30, 10});
  surface.MarkDirty({5, 5, 25, 6});
  EXPECT_EQ(surface.TakeDirty(), (std::vector<host::PixelRect>{{0, 0, 30, 10}}));

  // Pieces of one line side by side, or one column one above the other,
  // make up their hull exactly and merge; touching corners or offset rows
  // would grow the hull past what changed, so they stay apart.
  for (int x = 0; x < 100; x += 4) surface.MarkDirty({x, 1, x + 4, 17});
  EXPECT_EQ(surface.TakeDirty(), (std::vector<host::PixelRect>{{0, 1, 100, 17}}));
  surface.MarkDirty({0, 0, 10, 10});
  surface.MarkDirty({0, 10, 10, 20});
  EXPECT_EQ(surface.TakeDirty(), (std::vector<host::PixelRect>{{0, 0, 10, 20}}));
  surface.MarkDirty({0, 0, 10, 10});
  surface.MarkDirty({10, 5, 20, 15});
  surface.MarkDirty({20, 0, 30, 10});
  EXPECT_EQ(surface.TakeDirty().size(), 3u);
}

}  // namespace
}  // namespace gdi
