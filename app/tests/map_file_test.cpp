// The map file reader on pictures made here: a normal 4-bit map read to its
// last row, an 8-bit one whose colour table is read whole, a truncated
// image, and the files it must refuse without reading past its blocks.
#include "app/map_file.h"

#include <random>

#include "app/tests/app_fixture.h"

namespace app {

namespace {

using app_test::BitmapFileLayout;
using app_test::MakeBitmapFile;

// The colour of table entry i in MakeBitmapFile's pictures.
constexpr COLORREF Entry(int i) {
  return RGB(static_cast<BYTE>(i * 16), static_cast<BYTE>(255 - i), 7);
}

class MapFileTest : public app_test::AppTest {
 protected:
  // Writes the file and opens it as the program sees it.
  HFILE Open(const std::vector<std::uint8_t>& bytes) {
    WriteProgramFile("MAP.BMP", bytes);
    m_file = _lopen("C:\\TELRA\\MAP.BMP", OF_READ);
    return m_file;
  }
  ~MapFileTest() override {
    if (m_file != HFILE_ERROR) _lclose(m_file);
    if (m_dc) DeleteDC(m_dc);
    if (m_bitmap) DeleteObject(m_bitmap);
  }
  // The picture's pixel, through a memory DC.
  COLORREF PixelOf(const MapPicture& picture, int x, int y) {
    if (!m_dc) m_dc = CreateCompatibleDC(HDC());
    m_bitmap = picture.bitmap;
    SelectObject(m_dc, picture.bitmap);
    return GetPixel(m_dc, x, y);
  }

  HFILE m_file = HFILE_ERROR;
  HDC m_dc;
  HBITMAP m_bitmap;
};

TEST_F(MapFileTest, FourBitPictureIsReadToItsLastRow) {
  // 640 x 480 at 4 bits: rows of 320 bytes, 153600 bytes in ten chunks.
  const HFILE file = Open(MakeBitmapFile({.width = 640, .height = 480, .bitCount = 4}));
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(ReadInfoHeaderSize(file), 40u);
  const auto picture = CreateMapFromFile(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 480);
  // Bottom-up rows: the file's first byte (0x11) is the bottom row's start,
  // its last row (offset 479 * 320, byte 0x22) the top row.
  EXPECT_EQ(PixelOf(*picture, 0, 479), Entry(1));
  EXPECT_EQ(PixelOf(*picture, 0, 0), Entry(2));
  EXPECT_EQ(PixelOf(*picture, 639, 0), Entry(3));
}

TEST_F(MapFileTest, EightBitPictureTakesItsImageAfterAllTheColours) {
  const HFILE file = Open(MakeBitmapFile({.width = 4, .height = 2, .bitCount = 8}));
  const auto picture = CreateMapFromFile(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(PixelOf(*picture, 2, 1), Entry(0x33));
  EXPECT_EQ(PixelOf(*picture, 0, 0), Entry(0x22));
}

TEST_F(MapFileTest, MissingImageBytesShowColourEntryZero) {
  // 16 x 8 at 4 bits: rows of 8 bytes; only the two bottom rows are there.
  const HFILE file =
      Open(MakeBitmapFile({.width = 16, .height = 8, .bitCount = 4, .imageBytes = 16}));
  const auto picture = CreateMapFromFile(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(PixelOf(*picture, 0, 7), Entry(1));
  EXPECT_EQ(PixelOf(*picture, 0, 0), Entry(0));
}

TEST_F(MapFileTest, HeaderSizeAsStoredOrNothingForAShortFile) {
  EXPECT_EQ(ReadInfoHeaderSize(Open(MakeBitmapFile({.headerSize = 12}))), 12u);
  _lclose(m_file);
  EXPECT_FALSE(ReadInfoHeaderSize(Open(std::vector<std::uint8_t>(17, 0))).has_value());
}

TEST_F(MapFileTest, UnusablePicturesAreRefused) {
  struct Case {
    const char* what;
    BitmapFileLayout layout;
  };
  const Case cases[] = {
      {"24 bits per pixel", {.bitCount = 24}},
      {"16 bits per pixel", {.bitCount = 16}},
      {"width needing 17 bits", {.width = 70000, .height = 1, .bitCount = 1, .imageBytes = 0}},
      {"height needing 17 bits", {.width = 1, .height = 65536, .bitCount = 1, .imageBytes = 0}},
      {"top-down height", {.width = 4, .height = -4, .bitCount = 1, .imageBytes = 0}},
      {"row over 65504 bits", {.width = 8189, .height = 1, .bitCount = 8, .imageBytes = 0}},
      {"image beyond any block", {.width = 65535, .height = 65535, .bitCount = 1, .imageBytes = 0}},
      {"no pixels", {.width = 0, .height = 10, .bitCount = 4}},
  };
  for (const Case& c : cases) {
    const HFILE file = Open(MakeBitmapFile(c.layout));
    EXPECT_FALSE(CreateMapFromFile(file).has_value()) << c.what;
    _lclose(file);
    m_file = HFILE_ERROR;
  }
}

TEST_F(MapFileTest, WidestRowTheComputationCoversIsRead) {
  // 8188 pixels at 8 bits: 65504 bits, a row of 8188 bytes.
  const HFILE file = Open(MakeBitmapFile({.width = 8188, .height = 2, .bitCount = 8}));
  const auto picture = CreateMapFromFile(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(PixelOf(*picture, 8187, 1), Entry(0x11 * (1 + 8187 % 3)));
}

TEST_F(MapFileTest, RandomBytesWithTheRightHeaderSizeEndCleanly) {
  std::mt19937 random(1993);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::uint8_t> bytes(random() % 2000);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    if (bytes.size() >= 30) {
      bytes[14] = 40;
      bytes[15] = bytes[16] = bytes[17] = 0;
      bytes[28] %= 9;
      bytes[29] = 0;
    }
    const HFILE file = Open(bytes);
    if (const auto picture = CreateMapFromFile(file)) {
      // Only a file holding a whole header can give a picture, of its size.
      ASSERT_GE(bytes.size(), 30u) << "seed 1993, round " << round;
      EXPECT_EQ(picture->width, bytes[18] | bytes[19] << 8) << "round " << round;
      EXPECT_EQ(picture->height, bytes[22] | bytes[23] << 8) << "round " << round;
      DeleteObject(picture->bitmap);
    }
    _lclose(file);
    m_file = HFILE_ERROR;
  }
}

}  // namespace

}  // namespace app
