// PNG snapshots read back with the pixels they were written from.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "platform/gdi/screen.h"

namespace gdi {
namespace {

// Writes a 3 by 2 surface to a temporary PNG, decodes it with libpng's simplified API and compares
// each pixel with its source. It then expects WritePng to return false for a surface without
// pixels and for a path in a directory that does not exist.
TEST(PngTest, SnapshotsReadBackPixelForPixel) {
  host::Surface surface(3, 2);
  const std::uint32_t pixels[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};
  for (int i = 0; i < 6; ++i) {
    surface.Row(i / 3)[i % 3] = pixels[i];
  }
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "gdi_png_test.png";
  ASSERT_TRUE(WritePng(surface, path.string()));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.string().c_str()));
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  // Set before PNG_IMAGE_SIZE, which derives the buffer size from the format: 3 * 2 pixels of 3
  // bytes make 18.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  for (std::size_t i = 0; i < 6; ++i) {
    const std::uint8_t* pixel = &rgb[3 * i];
    // Bytes 12 34 56 are packed red first into 0x123456, the layout of the surface's pixels.
    const std::uint32_t read =
        (std::uint32_t{pixel[0]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[2];
    EXPECT_EQ(read, pixels[i]) << i;
  }
  std::filesystem::remove(path);

  EXPECT_FALSE(WritePng(host::Surface(0, 0), path.string()));
  EXPECT_FALSE(WritePng(surface, "/nonexistent-directory/x.png"));
}

}  // namespace
}  // namespace gdi
