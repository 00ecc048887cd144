// The raster operations that blits support, applied to runs of pixels.
// Pixels are 0x00RRGGBB, so bitwise operations act on each channel.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/kernel/windows_types.h"

namespace gdi {

enum class RasterOp {
  SourceCopy,
  SourcePaint,
  SourceAnd,
  SourceInvert,
  PatternCopy,
  PatternInvert,
  DestInvert,
  Blackness,
  Whiteness
};

std::optional<RasterOp> RasterOpFromCode(DWORD rop);
bool UsesSource(RasterOp op);
// The source operations combine `source` into `dest`.
void ApplySource(RasterOp op, const std::uint32_t* source, std::uint32_t* dest, int count);
// The others use only the pattern (a solid brush's pixel) and the destination.
void ApplyPattern(RasterOp op, std::uint32_t pattern, std::uint32_t* dest, int count);

}  // namespace gdi
