// CreateDIBitmap and CreateBitmap: pixels land where the DIB says, in the
// colours of its table, and malformed headers are refused without reading
// past the buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"

namespace {

// An in-memory DIB whose vectors are exactly as long as their contents. Create passes their sizes
// on, so shortening a vector also shortens the size that GDI is told. Header() is a view into
// `info`, so a test can alter a field after the DIB is built; the reference lasts only until
// `info` reallocates.
struct Dib {
  std::vector<std::byte> info;  // header and colour table
  std::vector<std::byte> bits;
  BITMAPINFOHEADER& Header() { return *reinterpret_cast<BITMAPINFOHEADER*>(info.data()); }
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

// Each channel follows its own formula, so swapped channels show up, and green differs for each of
// up to 256 entries. Entry 5 is blue 35, green 250, red 66. Entry 0 is RGB(1, 255, 0) rather than
// black, which lets the tests tell colour 0 from a missing table entry.
std::vector<RGBQUAD> Palette(int count) {
  std::vector<RGBQUAD> colors;
  colors.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    colors.push_back(
        {static_cast<BYTE>(i * 7), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 13 + 1), 0});
  }
  return colors;
}

COLORREF ColorOf(const RGBQUAD& quad) { return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue); }

Dib MakeHeader(int width, int height, int bitCount, const std::vector<RGBQUAD>& colors) {
  Dib dib;
  // resize zero-fills the buffer, so fields not set below stay 0: biCompression is then BI_RGB,
  // and a biClrUsed of 0 stands for the full table of the bit depth. A test with a shorter table
  // must set biClrUsed itself.
  dib.info.resize(sizeof(BITMAPINFOHEADER) + colors.size() * sizeof(RGBQUAD));
  BITMAPINFOHEADER& header = dib.Header();
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(bitCount);
  // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
  if (!colors.empty()) {
    std::memcpy(dib.info.data() + sizeof(BITMAPINFOHEADER), colors.data(),
                colors.size() * sizeof(RGBQUAD));
  }
  return dib;
}

// `pixels` are top-down: palette indexes, or 0xRRGGBB at 24 bits.
Dib MakeDib(int width, int height, int bitCount, const std::vector<RGBQUAD>& colors,
            const std::vector<std::uint32_t>& pixels) {
  Dib dib = MakeHeader(width, height, bitCount, colors);
  // DIB rows are padded to a multiple of 4 bytes. Width 7 at 24 bits is 168 bits: (168 + 31) / 32
  // = 6 groups, so 24 bytes for 21 bytes of pixels.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4;
  dib.bits.assign(stride * height, std::byte{0});
  for (int y = 0; y < height; ++y) {
    // The bottom row is stored first: with height 5, y = 0 goes to stored row 4.
    std::byte* row = dib.bits.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t value = pixels[static_cast<std::size_t>(y) * width + x];
      switch (bitCount) {
        case 1:
          // The leftmost pixel takes the highest bit: x = 9 lands in byte 1, shifted left by 6.
          // The OR relies on the bits having been zeroed above.
          row[x / 8] |= std::byte(value << (7 - x % 8));
          break;
        case 4:
          // Even columns take the high nibble, odd ones the low nibble.
          row[x / 2] |= std::byte(x % 2 == 0 ? value << 4 : value);
          break;
        case 8:
          row[x] = std::byte(value);
          break;
        default: {
          std::byte* pixel = row + std::ptrdiff_t{3} * x;
          // 24-bit DIB pixels are stored blue, green, red, so the low byte of 0xRRGGBB goes first.
          pixel[0] = std::byte(value & 0xFF);
          pixel[1] = std::byte((value >> 8) & 0xFF);
          pixel[2] = std::byte((value >> 16) & 0xFF);
          break;
        }
      }
    }
  }
  return dib;
}

// Gives each test its own 8 x 8 screen and a display DC on it. Create turns a Dib into a bitmap
// and Read gets its pixels back, so the tests compare colours without touching the bitmap's
// storage.
class DibTest : public ::testing::Test {
 protected:
  DibTest() : m_screen(8, 8) {
    gdi::AttachScreen(m_screen);
    m_display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  }
  // The destructor's body runs before the members are destroyed, so the DC goes while its surface
  // still exists.
  ~DibTest() override { DeleteDC(m_display); }

  // The DC decides the bitmap's format: the display, used when none is given, yields a colour
  // bitmap, and a fresh memory DC a monochrome one. The caller owns the result and must delete it.
  HBITMAP Create(const Dib& dib, HDC dc = HDC()) {
    return CreateDIBitmap(dc ? dc : m_display,
                          &reinterpret_cast<const BITMAPINFOHEADER&>(dib.info[0]), CBM_INIT,
                          dib.bits.data(), dib.Info(), DIB_RGB_COLORS,
                          static_cast<DWORD>(dib.bits.size()), static_cast<DWORD>(dib.info.size()));
  }
  // The bitmap's pixels top-down, read through a memory DC.
  std::vector<COLORREF> Read(HBITMAP bitmap, int width, int height) {
    HDC memory = CreateCompatibleDC(m_display);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels.push_back(GetPixel(memory, x, y));
      }
    }
    // The old bitmap goes back in before the DC is deleted, so `bitmap` is no longer selected
    // anywhere and the caller can delete it.
    SelectObject(memory, old);
    DeleteDC(memory);
    return pixels;
  }

  host::Surface m_screen;
  HDC m_display;
};

TEST_F(DibTest, PalettedAndTrueColorPixelsLandBottomUpInTheirColors) {
  // The fixed seed repeats the same pixels on every run.
  std::mt19937 random(1234);
  for (const int bitCount : {1, 4, 8, 24}) {
    // At 1 bit, widths 7 and 9 lie either side of a whole byte and 33 needs a second 4-byte group,
    // so partly used bytes and row padding are both covered.
    for (const int width : {1, 7, 9, 33}) {
      SCOPED_TRACE(testing::Message() << bitCount << " bits, width " << width);
      const int height = 5;
      const std::vector<RGBQUAD> colors =
          bitCount == 24 ? std::vector<RGBQUAD>{} : Palette(1 << bitCount);
      std::vector<std::uint32_t> pixels;
      for (int i = 0; i < width * height; ++i) {
        const auto value = static_cast<std::uint32_t>(random());
        // Indexes are reduced to the table's size, so each one names an existing entry; at 24 bits
        // the top byte is masked off.
        pixels.push_back(bitCount == 24 ? value & 0xFFFFFF : value % (1u << bitCount));
      }
      const HBITMAP bitmap = Create(MakeDib(width, height, bitCount, colors, pixels));
      ASSERT_TRUE(bitmap);
      const std::vector<COLORREF> read = Read(bitmap, width, height);
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t p = pixels[i];
        const COLORREF expected =
            bitCount == 24
                ? RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p))
                : ColorOf(colors[p]);
        // A fatal assertion stops at the first wrong pixel instead of reporting up to 165 of them.
        ASSERT_EQ(read[i], expected) << "pixel " << i % width << "," << i / width;
      }
      EXPECT_TRUE(DeleteObject(bitmap));
    }
  }
}

TEST_F(DibTest, ShortColorTableOfClrUsedIsEnoughAndMissingEntriesAreBlack) {
  Dib dib = MakeDib(4, 1, 8, Palette(2), {0, 1, 2, 200});
  // Without this, an 8-bit header would claim 256 entries, more than the buffer holds. Pixels 2
  // and 200 lie past the two entries and must read as black.
  dib.Header().biClrUsed = 2;
  const HBITMAP bitmap = Create(dib);
  ASSERT_TRUE(bitmap);
  const std::vector<RGBQUAD> colors = Palette(2);
  EXPECT_EQ(Read(bitmap, 4, 1), (std::vector<COLORREF>{ColorOf(colors[0]), ColorOf(colors[1]),
                                                       RGB(0, 0, 0), RGB(0, 0, 0)}));
  DeleteObject(bitmap);
}

TEST_F(DibTest, MalformedHeadersAndShortBuffersAreRefused) {
  // `spoil` makes a single change to an otherwise valid DIB. The lambdas below capture nothing, so
  // they convert to plain function pointers.
  struct Case {
    const char* name;
    void (*spoil)(Dib&);
  };
  // The DIB being spoiled is 5 x 3 at 8 bits: its table ends at byte 40 + 256 * 4 = 1064 and its
  // rows take 3 * 8 = 24 bytes. Dropping one byte from either buffer is therefore already too
  // short.
  const Case cases[] = {
      {"core header size", [](Dib& d) { d.Header().biSize = 12; }},
      {"zero width", [](Dib& d) { d.Header().biWidth = 0; }},
      {"zero height", [](Dib& d) { d.Header().biHeight = 0; }},
      {"negative width", [](Dib& d) { d.Header().biWidth = -4; }},
      {"top-down height", [](Dib& d) { d.Header().biHeight = -3; }},
      {"huge width", [](Dib& d) { d.Header().biWidth = 1 << 30; }},
      {"two planes", [](Dib& d) { d.Header().biPlanes = 2; }},
      {"2 bits", [](Dib& d) { d.Header().biBitCount = 2; }},
      {"16 bits", [](Dib& d) { d.Header().biBitCount = 16; }},
      {"32 bits", [](Dib& d) { d.Header().biBitCount = 32; }},
      {"0 bits", [](Dib& d) { d.Header().biBitCount = 0; }},
      {"bitfields", [](Dib& d) { d.Header().biCompression = 3; }},
      {"RLE4 on 8 bits", [](Dib& d) { d.Header().biCompression = BI_RLE4; }},
      {"more colours than bits allow", [](Dib& d) { d.Header().biClrUsed = 257; }},
      {"colour table past the buffer", [](Dib& d) { d.info.pop_back(); }},
      {"rows past the buffer", [](Dib& d) { d.bits.pop_back(); }},
      {"no bits", [](Dib& d) { d.bits.clear(); }},
  };
  // Compared again after the loop, to show that a refused call leaves no half-made bitmap behind.
  const std::size_t objects = gdi::LiveObjectCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The DIB is rebuilt for each case so that changes don't add up, and it is first created
    // unspoiled, which ties the refusal to the one change.
    Dib dib = MakeDib(5, 3, 8, Palette(256), std::vector<std::uint32_t>(15, 1));
    const HBITMAP valid = Create(dib);
    ASSERT_TRUE(valid);
    DeleteObject(valid);
    c.spoil(dib);
    // Sizes are passed exactly, so a sanitizer catches any read past them.
    EXPECT_FALSE(Create(dib));
  }
  EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

TEST_F(DibTest, WrongArgumentsAreRefused) {
  const Dib dib = MakeDib(2, 2, 1, Palette(2), {0, 1, 1, 0});
  const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.info.data());
  const DWORD bitsSize = static_cast<DWORD>(dib.bits.size());
  const DWORD infoSize = static_cast<DWORD>(dib.info.size());
  // Each of these five calls has one wrong argument, in order: the header, the bits, the info, the
  // colour usage and the DC.
  EXPECT_FALSE(CreateDIBitmap(m_display, nullptr, CBM_INIT, dib.bits.data(), dib.Info(),
                              DIB_RGB_COLORS, bitsSize, infoSize));
  EXPECT_FALSE(CreateDIBitmap(m_display, header, CBM_INIT, nullptr, dib.Info(), DIB_RGB_COLORS,
                              bitsSize, infoSize));
  EXPECT_FALSE(CreateDIBitmap(m_display, header, CBM_INIT, dib.bits.data(), nullptr, DIB_RGB_COLORS,
                              bitsSize, infoSize));
  EXPECT_FALSE(CreateDIBitmap(m_display, header, CBM_INIT, dib.bits.data(), dib.Info(),
                              DIB_PAL_COLORS, bitsSize, infoSize));
  EXPECT_FALSE(CreateDIBitmap(HDC(0xBAD), header, CBM_INIT, dib.bits.data(), dib.Info(),
                              DIB_RGB_COLORS, bitsSize, infoSize));
  // Without CBM_INIT only the header's size is used.
  const HBITMAP blank =
      CreateDIBitmap(m_display, header, 0, nullptr, nullptr, DIB_RGB_COLORS, 0, 0);
  // Null bits and info with zero sizes are accepted here, though null bits were refused above with
  // CBM_INIT.
  EXPECT_TRUE(blank);
  DeleteObject(blank);
}

TEST_F(DibTest, RunLengthEncodedDibsDecodeTheirEscapes) {
  const std::vector<RGBQUAD> colors = Palette(16);
  const auto c = [&](int index) { return ColorOf(colors[static_cast<std::size_t>(index)]); };
  // 6 x 3, bottom row first: a run of 3 x colour 5, an absolute run of 3
  // (padded), end of line; delta right 2 up 1 to the top row, a run of 2;
  // end of bitmap. The middle row is never set and shows colour 0.
  const std::vector<std::uint8_t> rle8 = {3, 5, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 2, 1, 2, 9, 0, 1};
  Dib dib = MakeHeader(6, 3, 8, colors);
  // The table has 16 entries, but an 8-bit header with 0 here would promise 256.
  dib.Header().biClrUsed = 16;
  dib.Header().biCompression = BI_RLE8;
  for (const std::uint8_t byte : rle8) {
    dib.bits.push_back(std::byte{byte});
  }
  HBITMAP bitmap = Create(dib);
  ASSERT_TRUE(bitmap);
  // Read returns the top row first, so the bytes decoded first show up in the last row of this
  // list.
  EXPECT_EQ(Read(bitmap, 6, 3), (std::vector<COLORREF>{c(0), c(0), c(9), c(9), c(0), c(0),  //
                                                       c(0), c(0), c(0), c(0), c(0), c(0),  //
                                                       c(5), c(5), c(5), c(1), c(2), c(3)}));
  DeleteObject(bitmap);

  // RLE4: a run alternates its two nibbles; an absolute run of 3 takes two
  // bytes. Runs past the row's end are cut off.
  const std::vector<std::uint8_t> rle4 = {5, 0x12, 0, 3, 0x34, 0x50, 9, 0x77, 0, 1};
  Dib dib4 = MakeHeader(8, 1, 4, colors);
  // biClrUsed can stay 0, as the 16 entries are the full table at 4 bits.
  dib4.Header().biCompression = BI_RLE4;
  for (const std::uint8_t byte : rle4) {
    dib4.bits.push_back(std::byte{byte});
  }
  bitmap = Create(dib4);
  ASSERT_TRUE(bitmap);
  // The run of 5 from 0x12 gives 1 2 1 2 1, and the absolute run gives 3 4 5 with the last nibble
  // unused. That fills all 8 columns, so the run of 9 sevens adds nothing.
  EXPECT_EQ(Read(bitmap, 8, 1),
            (std::vector<COLORREF>{c(1), c(2), c(1), c(2), c(1), c(3), c(4), c(5)}));
  DeleteObject(bitmap);

  // Data that stops early leaves the rest in colour 0.
  dib.bits.resize(3);
  bitmap = Create(dib);
  ASSERT_TRUE(bitmap);
  // The three bytes left are a run of 3 of colour 5 and a lone escape byte. Index 12 is the bottom
  // row's first pixel (2 * 6 + 0), and index 15 is the first one after the run.
  EXPECT_EQ(Read(bitmap, 6, 3)[12], c(5));
  EXPECT_EQ(Read(bitmap, 6, 3)[15], c(0));
  DeleteObject(bitmap);
}

TEST_F(DibTest, RunsAndDeltasPastTheRowsEndAreDroppedHoweverLong) {
  // Far more than 2^31 pixels of runs or of delta steps on one row, with no
  // end of line: the column stops at the row's end, the rest is dropped,
  // and the next row decodes as usual.
  const std::vector<RGBQUAD> colors = Palette(16);
  const auto c = [&](int index) { return ColorOf(colors[static_cast<std::size_t>(index)]); };
  struct Case {
    const char* name;
    DWORD compression;
    std::vector<std::uint8_t> repeated;  // after the row's first two pixels
    std::vector<COLORREF> bottomRow;
  };
  // Columns 0 and 1 are already set when the repeated bytes begin, so just columns 2 and 3 can
  // still change. The RLE4 run starts with its high nibble, giving 5 then 6. The deltas move 255
  // right and 0 up without drawing, so those columns keep colour 0.
  const Case cases[] = {
      {"RLE8 runs", BI_RLE8, {255, 5}, {c(3), c(3), c(5), c(5)}},
      {"RLE4 runs", BI_RLE4, {255, 0x56}, {c(0), c(3), c(5), c(6)}},
      {"RLE8 deltas", BI_RLE8, {0, 2, 255, 0}, {c(3), c(3), c(0), c(0)}},
  };
  // 2^31 / 255 is 8421504, and 4096 more steps make 8425600. At 255 columns each that is
  // 2148528000, just past 2^31, so a column summed in a signed 32-bit int would overflow.
  const std::size_t steps = (std::size_t{1} << 31) / 255 + 4096;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const bool fourBit = test.compression == BI_RLE4;
    Dib dib = MakeHeader(4, 2, fourBit ? 4 : 8, colors);
    dib.Header().biClrUsed = 16;
    dib.Header().biCompression = test.compression;
    // A run of 2 from the byte 3: colour 3 twice (RLE4: its nibbles 0, 3).
    std::vector<std::uint8_t> bytes = {2, 3};
    // Reserving the full length, with 6 bytes for the ending, avoids repeated copies of a buffer
    // that grows to tens of megabytes.
    bytes.reserve(bytes.size() + steps * test.repeated.size() + 6);
    for (std::size_t i = 0; i < steps; ++i) {
      bytes.insert(bytes.end(), test.repeated.begin(), test.repeated.end());
    }
    // End of line, a run of 4 of colour 7 on the top row, end of bitmap.
    const std::uint8_t seven = fourBit ? 0x77 : 7;
    // At 4 bits the byte 0x77 has 7 in both nibbles, so the run is a single colour in both
    // encodings. It fills the top row only if the end of line sets the column back to 0.
    bytes.insert(bytes.end(), {0, 0, 4, seven, 0, 1});
    dib.bits.resize(bytes.size());
    std::memcpy(dib.bits.data(), bytes.data(), bytes.size());
    const HBITMAP bitmap = Create(dib);
    ASSERT_TRUE(bitmap);
    // The top row comes first in Read's order, although it is decoded last.
    std::vector<COLORREF> expected(4, c(7));
    expected.insert(expected.end(), test.bottomRow.begin(), test.bottomRow.end());
    EXPECT_EQ(Read(bitmap, 4, 2), expected);
    DeleteObject(bitmap);
  }
}

TEST_F(DibTest, BitmapsCompatibleWithAFreshMemoryDCAreMonochrome) {
  // A new memory DC holds a 1 x 1 monochrome bitmap until another is selected, and that is what
  // makes bitmaps compatible with it monochrome.
  HDC memory = CreateCompatibleDC(m_display);
  // Each colour becomes the nearer of black and white by its brightness
  // (red 30 %, green 59 %, blue 11 %), the two greys either side of half.
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF white = RGB(255, 255, 255);
  struct Conversion {
    RGBQUAD color;  // blue, green, red
    COLORREF mono;
  };
  // With weights 30, 59 and 11 the threshold in pixels.h is 12750. Grey 127 sums to 12700 and
  // turns black; grey 128 sums to 12800 and turns white. Green alone reaches 15045, while red and
  // blue together reach just 10455.
  const Conversion conversions[] = {
      {{0, 0, 0, 0}, black},       {{255, 255, 255, 0}, white}, {{0, 255, 0, 0}, white},
      {{0, 0, 255, 0}, black},     {{255, 0, 0, 0}, black},     {{255, 0, 255, 0}, black},
      {{0, 255, 255, 0}, white},   {{255, 255, 0, 0}, white},   {{127, 127, 127, 0}, black},
      {{128, 128, 128, 0}, white},
  };
  std::vector<RGBQUAD> colors;
  std::vector<std::uint32_t> indexes;
  std::vector<COLORREF> expected;
  for (const Conversion& conversion : conversions) {
    // The index is taken before the colour is added, so pixel i uses table entry i.
    indexes.push_back(static_cast<std::uint32_t>(colors.size()));
    colors.push_back(conversion.color);
    expected.push_back(conversion.mono);
  }
  const int width = static_cast<int>(colors.size());
  Dib dib = MakeDib(width, 1, 8, colors, indexes);
  dib.Header().biClrUsed = static_cast<DWORD>(colors.size());
  const HBITMAP mono = Create(dib, memory);
  ASSERT_TRUE(mono);
  EXPECT_EQ(Read(mono, width, 1), expected);
  const HBITMAP compatible = CreateCompatibleBitmap(memory, 4, 4);
  const HBITMAP color = CreateCompatibleBitmap(m_display, 4, 4);
  HDC probe = CreateCompatibleDC(m_display);
  SelectObject(probe, compatible);
  // SetPixel returns the colour really stored. RGB(200, 30, 30) sums to 6000 + 1770 + 330 = 8100,
  // below 12750, so the monochrome bitmap stores black.
  EXPECT_EQ(SetPixel(probe, 0, 0, RGB(200, 30, 30)), RGB(0, 0, 0));
  SelectObject(probe, color);
  EXPECT_EQ(SetPixel(probe, 0, 0, RGB(200, 30, 30)), RGB(200, 30, 30));
  // Deleting the probe releases `color`, which is still selected in it, before the DeleteObject
  // checks below.
  DeleteDC(probe);
  DeleteDC(memory);
  EXPECT_TRUE(DeleteObject(mono));
  EXPECT_TRUE(DeleteObject(compatible));
  EXPECT_TRUE(DeleteObject(color));
}

TEST_F(DibTest, CreateBitmapReadsWordAlignedMonochromeRows) {
  // 10 pixels a row: two bytes, no padding needed; 1 bits are white.
  const std::uint8_t bits[] = {0b10100000, 0b01000000, 0b00000000, 0b11000000};
  // Unlike a DIB, these rows run top-down and are padded to 2 bytes. The first row's ten bits are
  // 10100000 01, so columns 0, 2 and 9 are white; the low 6 bits of the second byte are unused.
  const HBITMAP bitmap = CreateBitmap(10, 2, 1, 1, bits);
  ASSERT_TRUE(bitmap);
  const COLORREF w = RGB(255, 255, 255);
  const COLORREF b = RGB(0, 0, 0);
  EXPECT_EQ(Read(bitmap, 10, 2), (std::vector<COLORREF>{w, b, w, b, b, b, b, b, b, w,  //
                                                        b, b, b, b, b, b, b, b, w, w}));
  DeleteObject(bitmap);
  // Eight bits per pixel and a negative width must both give a null handle.
  EXPECT_FALSE(CreateBitmap(4, 4, 1, 8, nullptr));
  EXPECT_FALSE(CreateBitmap(-1, 4, 1, 1, nullptr));
}

}  // namespace
