// DIB decoding. Rows are bottom-up and padded to 32 bits; 4-bit pixels put
// the high nibble first. RLE data is decoded into a byte per pixel first,
// since its runs may skip pixels, and then looked up in the colour table.
#include "platform/gdi/dib.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace gdi {
namespace {

// Turns a device-independent bitmap in memory into a Bitmap of 32-bit pixels. DecodeDib copies the
// header, lets CheckHeader reduce it to a DibLayout, and then takes one of three paths: 24-bit
// rows are converted directly, plain indexed rows go through the colour table, and RLE data is
// first unpacked into an IndexImage. The later steps do not repeat the size checks on header,
// colour table and plain rows, so these must come first. Only the RLE decoder checks its input as
// it reads, because its length cannot be known from the header.
inline constexpr std::size_t kHeaderSize = sizeof(BITMAPINFOHEADER);

// The checked facts from the header that the decoding steps rely on. A colorCount of 0 means that
// there is no colour table, as with 24 bits.
struct DibLayout {
  int width = 0;
  int height = 0;
  int bitCount = 0;
  DWORD compression = BI_RGB;
  std::size_t colorCount = 0;
  std::size_t stride = 0;  // bytes per stored row
};

std::optional<DibLayout> CheckHeader(const BITMAPINFOHEADER& header, std::size_t infoSize) {
  DibLayout layout;
  if (header.biSize != kHeaderSize || header.biPlanes != 1 ||
      !Bitmap::Fits(header.biWidth, header.biHeight)) {
    return std::nullopt;
  }
  layout.width = header.biWidth;
  layout.height = header.biHeight;
  layout.bitCount = header.biBitCount;
  layout.compression = header.biCompression;
  switch (layout.bitCount) {
    case 1:
    case 4:
    case 8: {
      const std::size_t full = std::size_t{1} << layout.bitCount;
      // A table longer than the bit count can index is refused, which also keeps ReadColors within
      // its 256 entries. A count of 0 stands for the full table, 16 colours at 4 bits.
      if (header.biClrUsed > full) {
        return std::nullopt;
      }
      layout.colorCount = header.biClrUsed == 0 ? full : header.biClrUsed;
      break;
    }
    case 24:
      break;
    default:
      return std::nullopt;
  }
  const bool compressionFits = layout.compression == BI_RGB ||
                               (layout.compression == BI_RLE8 && layout.bitCount == 8) ||
                               (layout.compression == BI_RLE4 && layout.bitCount == 4);
  // The colour table must lie wholly inside the info buffer, since ReadColors reads it without
  // further checks.
  if (!compressionFits || infoSize < kHeaderSize + layout.colorCount * sizeof(RGBQUAD)) {
    return std::nullopt;
  }
  // Rounds the row up to whole 32-bit units. A width of 5 at 24 bits is 120 bits; (120 + 31) / 32
  // is 4, so the row takes 16 bytes, one of them padding.
  layout.stride =
      ((static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.bitCount) + 31) /
       32) *
      4;
  return layout;
}

std::vector<std::uint32_t> ReadColors(std::span<const std::byte> info, std::size_t count) {
  // Indexes past the table show black.
  std::vector<std::uint32_t> colors(256, kBlackPixel);
  for (std::size_t i = 0; i < count; ++i) {
    const std::byte* quad = info.data() + kHeaderSize + i * sizeof(RGBQUAD);
    // The stored order is blue, green, red, and the fourth byte is dropped. Bytes 10, 20, 30 in
    // hex become 0x302010.
    colors[i] = (std::to_integer<std::uint32_t>(quad[2]) << 16) |
                (std::to_integer<std::uint32_t>(quad[1]) << 8) |
                std::to_integer<std::uint32_t>(quad[0]);
  }
  return colors;
}

// Indexes, one byte per pixel, rows top-down like the bitmap.
class IndexImage {
 public:
  // Starting at 0 matters: pixels that the RLE data skips or never reaches keep index 0 and so
  // show the first colour.
  IndexImage(int width, int height)
      : m_width(width), m_height(height), m_indexes(static_cast<std::size_t>(width) * height, 0) {}
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // `dibRow` counts from the bottom, as stored.
  BYTE* DibRow(int dibRow) {
    // Turns the stored order upside down: in an image 3 rows high, stored row 0 is row 2 of the
    // bitmap.
    return m_indexes.data() + static_cast<std::size_t>(m_height - 1 - dibRow) * m_width;
  }
  const BYTE* Row(int y) const { return m_indexes.data() + static_cast<std::size_t>(y) * m_width; }

 private:
  int m_width;
  int m_height;
  std::vector<BYTE> m_indexes;
};

// One stored row of 1, 4 or 8 bits per pixel, looked up in the colour table.
// A loop per packing keeps the inner loop free of branches: maps are large.
void RowToColors(const std::byte* source, int width, int bitCount,
                 const std::vector<std::uint32_t>& colors, std::uint32_t* out) {
  const auto byteAt = [source](int i) { return std::to_integer<unsigned>(source[i]); };
  switch (bitCount) {
    case 1:
      // The leftmost pixel is the highest bit. For x = 10 this reads byte 1 and shifts by 7 - 2 =
      // 5.
      for (int x = 0; x < width; ++x) out[x] = colors[(byteAt(x / 8) >> (7 - x % 8)) & 1u];
      break;
    case 4:
      for (int x = 0; x < width; ++x) {
        const unsigned byte = byteAt(x / 2);
        out[x] = colors[x % 2 == 0 ? byte >> 4 : byte & 0xFu];
      }
      break;
    default:
      for (int x = 0; x < width; ++x) out[x] = colors[byteAt(x)];
      break;
  }
}

// RLE4 and RLE8 share their escapes; only the packing of indexes differs.
// The column stops at the row's end: what a run or a delta carries past it
// is dropped, as pixels outside the bitmap are, so no run of any length
// moves the column further and each step costs no more than its pixels
// inside the row.
void DecodeRle(std::span<const std::byte> data, bool fourBit, IndexImage& image) {
  std::size_t at = 0;
  int x = 0;
  int row = 0;
  const int width = image.Width();
  const auto byteAt = [&](std::size_t i) { return std::to_integer<unsigned>(data[i]); };
  // The pixels of a run that fall inside the row; `indexOf(i)` is the
  // run's i-th index.
  const auto putRun = [&](unsigned count, const auto& indexOf) {
    const unsigned inRow = std::min(count, static_cast<unsigned>(width - x));
    BYTE* out = image.DibRow(row) + x;
    for (unsigned i = 0; i < inRow; ++i) out[i] = static_cast<BYTE>(indexOf(i));
    x += static_cast<int>(inRow);
  };
  const auto nibble = [](unsigned byte, unsigned i) {
    return i % 2 == 0 ? byte >> 4 : byte & 0xFu;
  };
  while (at + 2 <= data.size() && row < image.Height()) {
    const unsigned count = byteAt(at);
    const unsigned value = byteAt(at + 1);
    at += 2;
    if (count > 0) {
      putRun(count, [&](unsigned i) { return fourBit ? nibble(value, i) : value; });
      continue;
    }
    if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (at + 2 > data.size()) {
        return;
      }
      x = std::min(x + static_cast<int>(byteAt(at)), width);
      row += static_cast<int>(byteAt(at + 1));
      at += 2;
    } else {
      const std::size_t bytes = fourBit ? (value + 1) / 2 : value;
      const std::size_t padded = (bytes + 1) & ~std::size_t{1};
      if (at + bytes > data.size()) {
        return;
      }
      const std::size_t start = at;
      putRun(value, [&](unsigned i) {
        return fourBit ? nibble(byteAt(start + i / 2), i) : byteAt(start + i);
      });
      at += padded;
    }
  }
}

Bitmap ColorsToBitmap(const IndexImage& image, const std::vector<std::uint32_t>& colors) {
  Bitmap bitmap(image.Width(), image.Height(), false);
  for (int y = 0; y < image.Height(); ++y) {
    const BYTE* indexes = image.Row(y);
    std::uint32_t* out = bitmap.Row(y);
    for (int x = 0; x < image.Width(); ++x) {
      // The table has 256 entries, so any byte is a valid index.
      out[x] = colors[indexes[x]];
    }
  }
  return bitmap;
}

Bitmap TrueColorToBitmap(const DibLayout& layout, std::span<const std::byte> bits) {
  Bitmap bitmap(layout.width, layout.height, false);
  for (int y = 0; y < layout.height; ++y) {
    const std::byte* source =
        bits.data() + static_cast<std::size_t>(layout.height - 1 - y) * layout.stride;
    std::uint32_t* out = bitmap.Row(y);
    for (int x = 0; x < layout.width; ++x) {
      const std::byte* pixel = source + std::ptrdiff_t{3} * x;
      out[x] = (std::to_integer<std::uint32_t>(pixel[2]) << 16) |
               (std::to_integer<std::uint32_t>(pixel[1]) << 8) |
               std::to_integer<std::uint32_t>(pixel[0]);
    }
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeDib(std::span<const std::byte> info, std::span<const std::byte> bits) {
  if (info.size() < kHeaderSize) {
    return std::nullopt;
  }
  BITMAPINFOHEADER header;
  // The buffer is plain bytes with no promised alignment, so the header is copied out, not read
  // through a cast pointer.
  std::memcpy(&header, info.data(), kHeaderSize);
  const std::optional<DibLayout> layout = CheckHeader(header, info.size());
  if (!layout) {
    return std::nullopt;
  }
  // Dividing avoids a product that could overflow. With a stride of 16 and 3 rows, 47 bytes give 2
  // whole rows and are refused, while 48 pass. Compressed data has no fixed row size and skips
  // this test.
  if (layout->compression == BI_RGB &&
      bits.size() / layout->stride < static_cast<std::size_t>(layout->height)) {
    return std::nullopt;
  }
  if (layout->bitCount == 24) {
    return TrueColorToBitmap(*layout, bits);
  }
  const std::vector<std::uint32_t> colors = ReadColors(info, layout->colorCount);
  if (layout->compression == BI_RGB) {
    Bitmap bitmap(layout->width, layout->height, false);
    for (int y = 0; y < layout->height; ++y) {
      const std::byte* source =
          bits.data() + static_cast<std::size_t>(layout->height - 1 - y) * layout->stride;
      RowToColors(source, layout->width, layout->bitCount, colors, bitmap.Row(y));
    }
    return bitmap;
  }
  IndexImage image(layout->width, layout->height);
  // The header's image size can only shorten the data. If it is zero or larger than the buffer,
  // the buffer's own size counts.
  const std::size_t length = header.biSizeImage != 0 && header.biSizeImage < bits.size()
                                 ? header.biSizeImage
                                 : bits.size();
  DecodeRle(bits.first(length), layout->compression == BI_RLE4, image);
  return ColorsToBitmap(image, colors);
}

}  // namespace gdi
