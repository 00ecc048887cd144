// The pointer pictures: every shape points with an opaque pixel inside its
// picture, the shapes differ from one another, and scaling keeps the point.
#include "platform/host/cursor_pictures.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace host {
namespace {

const std::vector<std::string> kShapes = {"arrow",    "wait",     "ibeam",  "cross",  "size",
                                          "sizenwse", "sizenesw", "sizewe", "sizens", "hand"};

std::uint32_t PixelAt(const CursorPicture& picture, int x, int y) {
  const int index = y * picture.width + x;
  return picture.pixels[static_cast<std::size_t>(index)];
}

TEST(CursorPicturesTest, EachShapePointsWithAnOpaquePixel) {
  for (const std::string& name : kShapes) {
    SCOPED_TRACE(name);
    const CursorPicture picture = CursorPictureOf(name);
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height));
    ASSERT_GE(picture.hotX, 0);
    ASSERT_GE(picture.hotY, 0);
    ASSERT_LT(picture.hotX, picture.width);
    ASSERT_LT(picture.hotY, picture.height);
    EXPECT_EQ(PixelAt(picture, picture.hotX, picture.hotY) >> 24, 0xFFU);
    for (const std::uint32_t pixel : picture.pixels) {
      EXPECT_TRUE(pixel == 0 || pixel == 0xFF000000 || pixel == 0xFFFFFFFF);
    }
  }
}

TEST(CursorPicturesTest, ShapesDifferAndUnknownNamesShowTheArrow) {
  std::set<std::vector<std::uint32_t>> seen;
  for (const std::string& name : kShapes) seen.insert(CursorPictureOf(name).pixels);
  EXPECT_EQ(seen.size(), kShapes.size());
  EXPECT_EQ(CursorPictureOf("GLOBE").pixels, CursorPictureOf("arrow").pixels);
  // The arrow points with its black tip in the corner, as the window system's does.
  const CursorPicture arrow = CursorPictureOf("arrow");
  EXPECT_EQ(arrow.hotX, 0);
  EXPECT_EQ(arrow.hotY, 0);
  EXPECT_EQ(PixelAt(arrow, 0, 0), 0xFF000000U);
}

TEST(CursorPicturesTest, ScalingKeepsTheHotSpotOnTheSamePixel) {
  const CursorPicture picture = CursorPictureOf("wait");
  const CursorPicture scaled = Scaled(picture, 3);
  EXPECT_EQ(scaled.width, picture.width * 3);
  EXPECT_EQ(scaled.height, picture.height * 3);
  EXPECT_EQ(scaled.hotX, picture.hotX * 3);
  EXPECT_EQ(scaled.hotY, picture.hotY * 3);
  for (int y = 0; y < scaled.height; ++y) {
    for (int x = 0; x < scaled.width; ++x) {
      ASSERT_EQ(PixelAt(scaled, x, y), PixelAt(picture, x / 3, y / 3)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace host
