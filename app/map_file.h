// Reading the map picture file: a Windows 3.x device-independent bitmap
// with a 40-byte header and at most 8 bits per pixel, turned into a bitmap
// in the display's own format. The file header is not examined; the image
// is taken from right after the full colour table, and bytes the file does
// not deliver count as zero.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"

namespace app {

inline constexpr LONG kInfoHeaderOffset = 14;
inline constexpr DWORD kInfoHeaderSize = 40;
inline constexpr WORD kMaxMapBitCount = 8;
// Reads of the image never cross a 64 KB boundary of its block.
inline constexpr DWORD kImageChunkSize = 16384;
// The longest row, in bits, that the 16-bit row computation covers.
inline constexpr std::uint32_t kMaxRowBits = 65504;

struct MapPicture {
  HBITMAP bitmap;  // owned by whoever takes it
  LONG width = 0;
  LONG height = 0;
};

// The header's biSize, or nothing when the file is too short to hold it.
[[nodiscard]] std::optional<DWORD> ReadInfoHeaderSize(HFILE file);

// Makes the bitmap from the open file, whose biSize has been checked;
// nothing when the file cannot give a usable bitmap.
[[nodiscard]] std::optional<MapPicture> CreateMapFromFile(HFILE file);

// Reads `size` bytes from the file's current position into the block, in
// chunks of kImageChunkSize; a short read leaves the rest as it was.
void ReadImageBits(HFILE file, HGLOBAL block, DWORD size);

}  // namespace app
