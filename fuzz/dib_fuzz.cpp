// Fuzzes CreateDIBitmap's reading of a DIB: the header, the colour table and
// the rows (plain, RLE4, RLE8), through the exact buffer sizes it is given.
// The input is: one byte of options, two bytes of the info block's length,
// then the info block (header and colour table) and the image bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/max_length.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"
#include "platform/kernel/global_memory.h"

namespace {

constexpr std::size_t kPrefixBytes = 3;  // the options and the info block's length

}  // namespace

// CreateDIBitmap takes any sizes; the program hands it at most a header
// with the largest colour table and an image block of GlobalAlloc's limit.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  constexpr std::size_t kInfo = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
  fuzz::SetDefaultMaxLength(argc, argv, kPrefixBytes + kInfo + kernel::kMaxGlobalBlock);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kPrefixBytes) {
    return 0;
  }
  static host::Surface screen(4, 4);
  gdi::AttachScreen(screen);
  static HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  static HDC memory = CreateCompatibleDC(display);

  const std::uint8_t options = data[0];
  const std::size_t infoLength =
      std::min<std::size_t>(data[1] | (data[2] << 8), size - kPrefixBytes);
  // Copies of exactly the given sizes, so any read past them is caught.
  const std::vector<std::uint8_t> info(data + kPrefixBytes, data + kPrefixBytes + infoLength);
  const std::vector<std::uint8_t> bits(data + kPrefixBytes + infoLength, data + size);

  // A header cut short reads as zeros past its end, so a finding
  // reproduces from its bytes alone.
  BITMAPINFOHEADER header{};
  if (!info.empty()) {
    std::memcpy(&header, info.data(), std::min(info.size(), sizeof header));
  }
  const HBITMAP bitmap =
      CreateDIBitmap((options & 1) != 0 ? memory : display, &header, CBM_INIT,
                     bits.empty() ? nullptr : bits.data(),
                     info.empty() ? nullptr : reinterpret_cast<const BITMAPINFO*>(info.data()),
                     (options & 2) != 0 ? DIB_PAL_COLORS : DIB_RGB_COLORS,
                     static_cast<DWORD>(bits.size()), static_cast<DWORD>(info.size()));
  if (bitmap) {
    DeleteObject(bitmap);
  }
  return 0;
}
