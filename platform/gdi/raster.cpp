// Raster operations over runs of pixels.
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/gdi/pixels.h"

namespace gdi {

std::optional<RasterOp> RasterOpFromCode(DWORD rop) {
  switch (rop) {
    case SRCCOPY:
      return RasterOp::SourceCopy;
    case SRCPAINT:
      return RasterOp::SourcePaint;
    case SRCAND:
      return RasterOp::SourceAnd;
    case SRCINVERT:
      return RasterOp::SourceInvert;
    case PATCOPY:
      return RasterOp::PatternCopy;
    case PATINVERT:
      return RasterOp::PatternInvert;
    case DSTINVERT:
      return RasterOp::DestInvert;
    case BLACKNESS:
      return RasterOp::Blackness;
    case WHITENESS:
      return RasterOp::Whiteness;
    default:
      return std::nullopt;
  }
}

bool UsesSource(RasterOp op) {
  return op == RasterOp::SourceCopy || op == RasterOp::SourcePaint ||
         op == RasterOp::SourceAnd || op == RasterOp::SourceInvert;
}

void ApplySource(RasterOp op, const std::uint32_t* source, std::uint32_t* dest, int count) {
  const std::size_t n = static_cast<std::size_t>(count);
  switch (op) {
    case RasterOp::SourceCopy:
      std::memmove(dest, source, n * sizeof(std::uint32_t));
      break;
    case RasterOp::SourcePaint:
      std::transform(source, source + n, dest, dest, [](auto s, auto d) { return s | d; });
      break;
    case RasterOp::SourceAnd:
      std::transform(source, source + n, dest, dest, [](auto s, auto d) { return s & d; });
      break;
    case RasterOp::SourceInvert:
      std::transform(source, source + n, dest, dest, [](auto s, auto d) { return s ^ d; });
      break;
    default:
      break;
  }
}

void ApplyPattern(RasterOp op, std::uint32_t pattern, std::uint32_t* dest, int count) {
  const std::size_t n = static_cast<std::size_t>(count);
  switch (op) {
    case RasterOp::PatternCopy:
      std::fill_n(dest, n, pattern);
      break;
    case RasterOp::PatternInvert:
      std::for_each(dest, dest + n, [pattern](auto& d) { d ^= pattern; });
      break;
    case RasterOp::DestInvert:
      std::for_each(dest, dest + n, [](auto& d) { d ^= kWhitePixel; });
      break;
    case RasterOp::Blackness:
      std::fill_n(dest, n, kBlackPixel);
      break;
    case RasterOp::Whiteness:
      std::fill_n(dest, n, kWhitePixel);
      break;
    default:
      break;
  }
}

}  // namespace gdi
