// The header block, the image block and the bitmap made from them.
#include "app/map_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace app {

namespace {

constexpr LONG kBitCountOffset = 28;

// Reads `count` bytes at `offset`; false when the file gives fewer.
bool ReadAt(HFILE file, LONG offset, void* buffer, UINT count) {
  return _llseek(file, offset, 0) == offset && _lread(file, buffer, count) == count;
}

// A handle that the loader obtains and gives back before it returns: the
// image block (GlobalFree) and the display context (DeleteDC).
template <class Handle, auto Release>
class Borrowed {
 public:
  explicit Borrowed(Handle handle) : m_handle(handle) {}
  ~Borrowed() {
    if (m_handle) Release(m_handle);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  Handle Get() const { return m_handle; }

 private:
  Handle m_handle;
};

using ImageBlock = Borrowed<HGLOBAL, GlobalFree>;
using DisplayContext = Borrowed<HDC, DeleteDC>;

}  // namespace

std::optional<DWORD> ReadInfoHeaderSize(HFILE file) {
  std::uint8_t bytes[4];
  if (!ReadAt(file, kInfoHeaderOffset, bytes, sizeof bytes)) return std::nullopt;
  return static_cast<DWORD>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                            static_cast<DWORD>(bytes[3]) << 24);
}

std::optional<MapPicture> CreateMapFromFile(HFILE file) {
  std::uint8_t countBytes[2];
  if (!ReadAt(file, kBitCountOffset, countBytes, sizeof countBytes)) return std::nullopt;
  const auto bitCount = static_cast<WORD>(countBytes[0] | countBytes[1] << 8);
  if (bitCount > kMaxMapBitCount) return std::nullopt;

  // The header and the whole colour table, 2^bitCount entries whatever
  // biClrUsed says; what the file does not deliver stays zero.
  const DWORD headerSize = kInfoHeaderSize + 4u * (1u << bitCount);
  std::vector<std::uint8_t> header(headerSize, 0);
  _llseek(file, kInfoHeaderOffset, 0);
  _lread(file, header.data(), static_cast<UINT>(headerSize));
  BITMAPINFOHEADER info;
  std::memcpy(&info, header.data(), sizeof info);

  // A width or height that needs more than 16 bits, or a row of more than
  // 65504 bits, is outside what the 16-bit row computation covers: such a
  // file is refused as unusable rather than read with a wrapped row length
  // that would not match the picture's own.
  if (info.biWidth < 0 || info.biWidth > 0xFFFF || info.biHeight < 0 || info.biHeight > 0xFFFF) {
    return std::nullopt;
  }
  const auto width = static_cast<WORD>(info.biWidth);
  const auto height = static_cast<WORD>(info.biHeight);
  if (static_cast<std::uint32_t>(width) * bitCount > kMaxRowBits) return std::nullopt;
  const auto rowLength = static_cast<WORD>((width * bitCount + 31) / 32 * 4);
  const DWORD imageSize = static_cast<DWORD>(rowLength) * height;
  info.biSizeImage = imageSize;
  std::memcpy(header.data(), &info, sizeof info);

  GlobalCompact(0xFFFFFFFFu);
  const ImageBlock image(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, imageSize));
  if (!image.Get()) return std::nullopt;
  ReadImageBits(file, image.Get(), imageSize);

  HBITMAP bitmap;
  {
    const DisplayContext display(CreateDC("Display", nullptr, nullptr, nullptr));
    const void* bits = GlobalLock(image.Get());
    if (display.Get() && bits != nullptr) {
      bitmap = CreateDIBitmap(display.Get(), &info, CBM_INIT, bits,
                              reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS,
                              imageSize, headerSize);
    }
    if (bits != nullptr) GlobalUnlock(image.Get());
  }
  if (!bitmap) return std::nullopt;
  return MapPicture{bitmap, width, height};
}

void ReadImageBits(HFILE file, HGLOBAL block, DWORD size) {
  auto* bytes = static_cast<std::uint8_t*>(GlobalLock(block));
  if (bytes == nullptr) return;
  for (DWORD position = 0; position < size;) {
    const DWORD chunk = std::min(kImageChunkSize, size - position);
    _lread(file, bytes + position, static_cast<UINT>(chunk));
    position += chunk;
  }
  GlobalUnlock(block);
}

}  // namespace app
