// The glyph pixels of one whole line of text, one byte a pixel, over the
// box that holds every glyph of the line. A ticker draws the same long line
// at a new place at every step; with the line's pixels kept, a step is one
// pass over the pixels it shows instead of a walk over the runs of
// hundreds of glyphs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi {

class FontFace;

struct LineMask {
  // Relative to the top left of the line's first cell.
  RECT box{};
  // box width × box height, row by row: 1 where a glyph sets the pixel.
  std::vector<std::uint8_t> pixels;

  const std::uint8_t* Row(int y) const {
    const auto width = static_cast<std::size_t>(box.right - box.left);
    return pixels.data() + static_cast<std::size_t>(y) * width;
  }
};

// Lines whose box holds more pixels than this are drawn glyph by glyph
// rather than kept.
inline constexpr std::size_t kMaxLineMaskPixels = std::size_t{1} << 20;

// The mask of `text` drawn with the face's own advances; no box (and no
// pixels) when the line has no glyph pixels or is too large to keep.
LineMask MakeLineMask(FontFace& face, std::string_view text);

}  // namespace gdi
