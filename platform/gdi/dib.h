// Reading device-independent bitmaps: a BITMAPINFOHEADER, its colour table
// and bottom-up rows (plain, or RLE4/RLE8 compressed) into pixels of the
// display. Every read is checked against the sizes of the buffers given.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi.h"

namespace gdi {

// `info` holds the header and the colour table right behind it, `bits` the
// image. Empty for a header that does not describe a readable image: sizes of
// zero, negative (top-down) or beyond kMaxBitmapSide, planes other than 1, a
// bit count other than 1, 4, 8 or 24, an unknown compression, a colour table
// or rows that do not fit their buffers. Compressed data is decoded up to the
// end of its buffer; pixels it never sets take colour 0 of the table.
[[nodiscard]] std::optional<Bitmap> DecodeDib(std::span<const std::byte> info,
                                              std::span<const std::byte> bits);

}  // namespace gdi
