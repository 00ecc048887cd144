// The desktop's icons res/icons/telra-SIZE.png against the text pictures
// they are drawn from: pixel for pixel, 32, 64, 128 and 256 the 32 x 32
// picture with every pixel a whole square, 16 and 48 their own pictures;
// transparent exactly where the picture is.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "res/icon_picture.h"

namespace {

const std::filesystem::path kResDir = std::filesystem::path(__FILE__).parent_path().parent_path();

// The quoted rows of a text picture.
std::vector<std::string> ReadPicture(const std::string& name) {
  std::ifstream in(kResDir / name);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.size() >= 3 && line.front() == '"' && line.ends_with("\",")) {
      rows.push_back(line.substr(1, line.size() - 3));
    }
  }
  return rows;
}

struct Rgba {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> bytes;
};

Rgba ReadPng(const std::filesystem::path& path) {
  Rgba result;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return result;
  image.format = PNG_FORMAT_RGBA;
  result.bytes.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, result.bytes.data(), 0, nullptr)) return result;
  result.width = image.width;
  result.height = image.height;
  return result;
}

TEST(DesktopIconsTest, AreTheirPicturesPixelForPixel) {
  struct Case {
    const char* picture;
    int size;
  };
  const Case cases[] = {
      {"telra_icon_16.txt", 16}, {"telra_icon.txt", 32},  {"telra_icon_48.txt", 48},
      {"telra_icon.txt", 64},    {"telra_icon.txt", 128}, {"telra_icon.txt", 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::vector<std::string> rows = ReadPicture(c.picture);
    ASSERT_FALSE(rows.empty()) << c.picture;
    const int side = static_cast<int>(rows.size());
    ASSERT_EQ(c.size % side, 0) << c.picture;
    const int scale = c.size / side;
    for (const std::string& row : rows) ASSERT_EQ(static_cast<int>(row.size()), side) << c.picture;

    const Rgba icon = ReadPng(kResDir / "icons" / ("telra-" + std::to_string(c.size) + ".png"));
    ASSERT_EQ(icon.width, static_cast<std::uint32_t>(c.size));
    ASSERT_EQ(icon.height, static_cast<std::uint32_t>(c.size));
    int wrong = 0;
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        const char cell = rows[y / scale][x / scale];
        const std::uint8_t* pixel = &icon.bytes[4 * (static_cast<std::size_t>(y) * c.size + x)];
        bool same = false;
        if (cell == kTransparentPixel) {
          same = pixel[3] == 0;
        } else {
          const int index = ColourIndex(cell);
          ASSERT_GE(index, 0) << c.picture << " has '" << cell << "'";
          const std::uint32_t colour = kVgaColours[static_cast<std::size_t>(index)];
          same = pixel[0] == (colour >> 16 & 0xFF) && pixel[1] == (colour >> 8 & 0xFF) &&
                 pixel[2] == (colour & 0xFF) && pixel[3] == 0xFF;
        }
        if (!same && ++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
