// The map picture TELRAVGA.BMP as the map loader reads it: a 40-byte
// header, 4 bits per pixel, the 16-entry colour table read whole and the
// rows right after it; and the 24 zone strips told apart on the open sea.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "testing/files/files.h"
#include "testing/files/source_tree.h"

namespace res {

namespace {

std::string ReadMap() {
  return telra_testing::ReadFile(telra_testing::SourcePath("res/TELRAVGA.BMP"));
}

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(MapPictureTest, IsWhatTheMapLoaderReads) {
  const std::string bytes = ReadMap();
  constexpr std::size_t kBits = 14 + 40 + 16 * 4;
  constexpr std::size_t kRow = 320;  // (640 * 4 + 31) / 32 * 4
  ASSERT_EQ(bytes.size(), kBits + kRow * 480);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(Little(bytes, 10, 4), kBits);  // the image right after the colour table
  EXPECT_EQ(Little(bytes, 14, 4), 40u);
  EXPECT_EQ(Little(bytes, 18, 4), 640u);
  EXPECT_EQ(Little(bytes, 22, 4), 480u);  // positive: rows bottom-up
  EXPECT_EQ(Little(bytes, 26, 2), 1u);
  EXPECT_EQ(Little(bytes, 28, 2), 4u);
  EXPECT_EQ(Little(bytes, 30, 4), 0u);  // BI_RGB

  // Along the equator across the open Pacific (strips 7 to 11), neighbouring
  // strips have different colours.
  const std::size_t row = 480 - 1 - 280;  // the picture row 280 from the top, stored bottom-up
  const auto pixel = [&](int x) {
    const auto byte = static_cast<unsigned char>(bytes[kBits + row * kRow + x / 2]);
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
  };
  for (int strip = 7; strip < 11; ++strip) {
    const int centre = strip * 640 / 24 + 13;
    EXPECT_NE(pixel(centre), pixel(centre + 640 / 24))
        << "strips " << strip << " and " << strip + 1;
  }
}

}  // namespace

}  // namespace res
