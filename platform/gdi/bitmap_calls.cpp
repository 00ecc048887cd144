// The Windows-named calls that make bitmaps. A bitmap "compatible" with a DC
// is monochrome when the DC is a memory DC holding a monochrome bitmap (as a
// fresh one does), and in the display's format otherwise; no DC (0) stands
// for the display.
#include <cstring>
#include <span>

#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

// Empty for a handle that is not a DC.
std::optional<bool> MonochromeFor(HDC handle) {
  if (!handle) {
    return false;
  }
  const DeviceContext* dc = DeviceContexts().Find(handle);
  if (dc == nullptr) {
    return std::nullopt;
  }
  const Bitmap* selected = Objects().Find<Bitmap>(dc->attributes.bitmap);
  return dc->kind == DcKind::Memory && selected != nullptr && selected->Monochrome();
}

HBITMAP AddBitmap(Bitmap bitmap) { return HBITMAP(Objects().Add(std::move(bitmap))); }

Bitmap ToMonochrome(const Bitmap& color) {
  Bitmap mono(color.Width(), color.Height(), true);
  for (int y = 0; y < color.Height(); ++y) {
    for (int x = 0; x < color.Width(); ++x) {
      mono.Row(y)[x] = MonoPixelFromColor(ColorFromPixel(color.Row(y)[x]));
    }
  }
  return mono;
}

// Windows' device-dependent rows: top-down, padded to 16 bits; one bit a
// pixel (1 = white) or one 0x00RRGGBB word a pixel.
void FillFromDeviceBits(Bitmap& bitmap, const BYTE* bits) {
  if (bitmap.Monochrome()) {
    const std::size_t stride = ((static_cast<std::size_t>(bitmap.Width()) + 15) / 16) * 2;
    for (int y = 0; y < bitmap.Height(); ++y) {
      const BYTE* row = bits + static_cast<std::size_t>(y) * stride;
      for (int x = 0; x < bitmap.Width(); ++x) {
        bitmap.Row(y)[x] = ((row[x / 8] >> (7 - x % 8)) & 1u) != 0 ? kWhitePixel : kBlackPixel;
      }
    }
    return;
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::memcpy(bitmap.Row(y), bits + static_cast<std::size_t>(y) * bitmap.Width() * 4,
                static_cast<std::size_t>(bitmap.Width()) * 4);
    for (int x = 0; x < bitmap.Width(); ++x) {
      bitmap.Row(y)[x] &= 0xFFFFFFu;
    }
  }
}

// A width or height of 0 gives a 1x1 monochrome bitmap, as Windows does; a
// size too large to hold gives none. `bits`, if any, in the device rows.
HBITMAP NewBitmap(int width, int height, bool monochrome, const void* bits) {
  if (width == 0 || height == 0) {
    return AddBitmap(Bitmap(1, 1, true));
  }
  if (!Bitmap::Fits(width, height)) {
    return HBITMAP();
  }
  Bitmap bitmap(width, height, monochrome);
  if (bits != nullptr) {
    FillFromDeviceBits(bitmap, static_cast<const BYTE*>(bits));
  }
  return AddBitmap(std::move(bitmap));
}

}  // namespace
}  // namespace gdi

using namespace gdi;

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  const std::optional<bool> monochrome = MonochromeFor(dc);
  if (!monochrome || width < 0 || height < 0) {
    return HBITMAP();
  }
  return NewBitmap(width, height, *monochrome, nullptr);
}

// One plane of 1 bit (monochrome) or of 32 bits (the display's format); other
// layouts would need a palette and are refused.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  const unsigned depth = static_cast<unsigned>(planes) * bitsPerPixel;
  if (width < 0 || height < 0 || (depth != 1 && depth != 32)) {
    return HBITMAP();
  }
  return NewBitmap(width, height, depth == 1, bits);
}

// The size comes from `header`, the image and its format from `info`. DIB_PAL_COLORS needs a
// palette, which the display of this machine does not have, so it is refused with CBM_INIT.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage, DWORD bitsSize, DWORD infoSize) {
  const std::optional<bool> monochrome = MonochromeFor(dc);
  if (!monochrome || header == nullptr || !Bitmap::Fits(header->biWidth, header->biHeight)) {
    return HBITMAP();
  }
  if ((init & CBM_INIT) == 0) {
    return AddBitmap(Bitmap(header->biWidth, header->biHeight, *monochrome));
  }
  if (bits == nullptr || info == nullptr || usage != DIB_RGB_COLORS) {
    return HBITMAP();
  }
  std::optional<Bitmap> image =
      DecodeDib(std::span(reinterpret_cast<const std::byte*>(info), infoSize),
                std::span(static_cast<const std::byte*>(bits), bitsSize));
  if (!image) {
    return HBITMAP();
  }
  if (*monochrome) {
    image = ToMonochrome(*image);
  }
  // The header that sizes the bitmap and the one that describes the bits
  // are the same one in practice; a mismatch is refused rather than guessed.
  if (image->Width() != header->biWidth || image->Height() != header->biHeight) {
    return HBITMAP();
  }
  return AddBitmap(std::move(*image));
}
