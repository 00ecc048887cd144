// Building a line's mask from the glyphs' runs.
#include "platform/gdi/line_mask.h"

#include <algorithm>

#include "platform/gdi/font_face.h"

namespace gdi {

// Paints a line's glyph runs into one byte mask in two passes over the text. The first joins the
// glyph boxes, so the size is known before anything is allocated; the second fills the runs
// relative to that box. Glyphs come from the face's cache, so the second pass renders nothing
// anew.
LineMask MakeLineMask(FontFace& face, std::string_view text) {
  // Refers to the face's own buffer, which asking for another text's positions would overwrite.
  const std::vector<int>& pens = face.PenPositions(text);
  const int baseline = face.Metrics().tmAscent;
  LineMask mask;
  bool any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = face.GlyphFor(static_cast<std::uint8_t>(text[i]));
    if (glyph.runs.empty()) continue;
    const RECT box{pens[i] + glyph.left, baseline + glyph.top, pens[i] + glyph.left + glyph.width,
                   baseline + glyph.top + glyph.height};
    mask.box =
        any ? RECT{std::min(mask.box.left, box.left), std::min(mask.box.top, box.top),
                   std::max(mask.box.right, box.right), std::max(mask.box.bottom, box.bottom)}
            : box;
    any = true;
  }
  const auto width = static_cast<std::size_t>(mask.box.right - mask.box.left);
  const auto height = static_cast<std::size_t>(mask.box.bottom - mask.box.top);
  if (!any || width * height > kMaxLineMaskPixels) return LineMask{};
  mask.pixels.assign(width * height, 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = face.GlyphFor(static_cast<std::uint8_t>(text[i]));
    // Subtracting the box's left edge keeps columns from 0 up, even when a glyph starts left of
    // its pen.
    const int left = pens[i] + glyph.left - mask.box.left;
    const int top = baseline + glyph.top - mask.box.top;
    for (const Glyph::Run& run : glyph.runs) {
      std::uint8_t* row = mask.pixels.data() + static_cast<std::size_t>(top + run.row) * width;
      std::fill(row + left + run.from, row + left + run.to, std::uint8_t{1});
    }
  }
  return mask;
}

}  // namespace gdi
