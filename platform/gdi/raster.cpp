// Raster operations over runs of pixels.
#include "platform/gdi/raster.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/gdi/pixels.h"

namespace gdi {

namespace {

constexpr std::array<std::pair<DWORD, RasterOp>, 9> kCodes{{
    {SRCCOPY, RasterOp::SourceCopy},
    {SRCPAINT, RasterOp::SourcePaint},
    {SRCAND, RasterOp::SourceAnd},
    {SRCINVERT, RasterOp::SourceInvert},
    {PATCOPY, RasterOp::PatternCopy},
    {PATINVERT, RasterOp::PatternInvert},
    {DSTINVERT, RasterOp::DestInvert},
    {BLACKNESS, RasterOp::Blackness},
    {WHITENESS, RasterOp::Whiteness},
}};

}  // namespace

std::optional<RasterOp> RasterOpFromCode(DWORD rop) {
  for (const auto& [code, op] : kCodes) {
    if (code == rop) {
      return op;
    }
  }
  return std::nullopt;
}

bool UsesSource(RasterOp op) {
  return op == RasterOp::SourceCopy || op == RasterOp::SourcePaint || op == RasterOp::SourceAnd ||
         op == RasterOp::SourceInvert;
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
