// Text drawing. Glyph positions come from the face's pen positions of the
// line, so a long line drawn again costs a comparison of its text and a
// search for the first character inside the clip; only the glyphs whose
// cells meet the clip are rendered and drawn. A line drawn again in a row
// is drawn from its mask, in one pass over the pixels it shows.
#include "platform/gdi/text_render.h"

#include <algorithm>

namespace gdi {
namespace {

// The per-pixel loops over a line's mask run a few times a second over a
// whole strip of the screen: where the processor has wider vector registers,
// a copy of them built for those is picked at load time.
#if defined(__x86_64__) && defined(__GNUC__)
#define WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTOR_CLONES
#endif

void FillSpan(std::uint32_t* from, std::uint32_t* to, std::uint32_t pixel) {
  for (; from < to; ++from) {
    *from = pixel;
  }
}

void DrawGlyph(const Canvas& canvas, const ClipRects& clip, const Glyph& glyph, int left, int top,
               std::uint32_t pixel) {
  const RECT box{left, top, left + glyph.width, top + glyph.height};
  for (const RECT& rect : clip) {
    const RECT piece = IntersectRects(rect, box);
    if (RectEmpty(piece)) {
      continue;
    }
    if (piece == box) {
      // Wholly inside, as nearly every glyph of a line is: no cuts per run.
      std::uint32_t* origin = canvas.view.Row(top) + left;
      for (const Glyph::Run& run : glyph.runs) {
        std::uint32_t* row = origin + static_cast<std::ptrdiff_t>(run.row) * canvas.view.stride;
        FillSpan(row + run.from, row + run.to, pixel);
      }
      continue;
    }
    for (const Glyph::Run& run : glyph.runs) {
      const int y = top + run.row;
      const int from = std::max(left + run.from, piece.left);
      const int to = std::min(left + run.to, piece.right);
      if (y >= piece.top && y < piece.bottom && from < to) {
        FillSpan(canvas.view.Row(y) + from, canvas.view.Row(y) + to, pixel);
      }
    }
  }
}

// Calls `draw` with each of the (at most four) parts of `outer` outside
// `inner`, which lies within it or is empty (all of `outer`).
template <class Draw>
void ForEachPartOutside(const RECT& outer, const RECT& inner, Draw&& draw) {
  if (RectEmpty(inner)) {
    draw(outer);
    return;
  }
  const RECT parts[] = {{outer.left, outer.top, outer.right, inner.top},
                        {outer.left, inner.bottom, outer.right, outer.bottom},
                        {outer.left, inner.top, inner.left, inner.bottom},
                        {inner.right, inner.top, outer.right, inner.bottom}};
  for (const RECT& part : parts) {
    if (!RectEmpty(part)) {
      draw(part);
    }
  }
}

// The mask's glyph pixels over `piece` (device pixels inside `box`, where
// the mask lies) in the text colour; the others left as they are.
WIDE_VECTOR_CLONES void DrawMaskPixels(const Canvas& canvas, const LineMask& mask, const RECT& box,
                                       const RECT& piece, std::uint32_t pixel) {
  const auto width = static_cast<std::size_t>(piece.right - piece.left);
  for (int y = piece.top; y < piece.bottom; ++y) {
    const std::uint8_t* __restrict set = mask.Row(y - box.top) + (piece.left - box.left);
    std::uint32_t* __restrict out = canvas.view.Row(y) + piece.left;
    // A select rather than a branch, so the loop runs in vector registers.
    for (std::size_t x = 0; x < width; ++x) {
      out[x] = set[x] != 0 ? pixel : out[x];
    }
  }
}

// As DrawMaskPixels, with the background colour on the other pixels: the
// opaque cells and their glyphs in one write of each pixel.
WIDE_VECTOR_CLONES void DrawMaskOpaque(const Canvas& canvas, const LineMask& mask, const RECT& box,
                                       const RECT& piece, std::uint32_t pixel,
                                       std::uint32_t background) {
  const auto width = static_cast<std::size_t>(piece.right - piece.left);
  for (int y = piece.top; y < piece.bottom; ++y) {
    const std::uint8_t* __restrict set = mask.Row(y - box.top) + (piece.left - box.left);
    std::uint32_t* __restrict out = canvas.view.Row(y) + piece.left;
    for (std::size_t x = 0; x < width; ++x) {
      out[x] = set[x] != 0 ? pixel : background;
    }
  }
}

// The mask's device box for a line whose first cell is at (left, top).
RECT MaskBox(const LineMask& mask, int left, int top) {
  return {left + mask.box.left, top + mask.box.top, left + mask.box.right, top + mask.box.bottom};
}

// The whole line at once from its mask, transparent.
void DrawMask(const Canvas& canvas, const ClipRects& clip, const LineMask& mask, const RECT& box,
              std::uint32_t pixel) {
  for (const RECT& rect : clip) {
    const RECT piece = IntersectRects(rect, box);
    if (!RectEmpty(piece)) {
      DrawMaskPixels(canvas, mask, box, piece, pixel);
    }
  }
}

// The whole line from its mask over its opaque cells (device pixels): the
// same pixels as the cells filled and the mask drawn over them, in one pass.
void DrawMaskOverCells(const Canvas& canvas, const ClipRects& clip, const LineMask& mask,
                       const RECT& box, const RECT& cells, std::uint32_t pixel,
                       std::uint32_t background) {
  for (const RECT& rect : clip) {
    const RECT area = IntersectRects(rect, cells);
    const RECT both = IntersectRects(area, box);
    if (!RectEmpty(area)) {
      ForEachPartOutside(area, both,
                         [&](const RECT& part) { FillPixels(canvas.view, part, background); });
      if (!RectEmpty(both)) {
        DrawMaskOpaque(canvas, mask, box, both, pixel, background);
      }
      canvas.Changed(area);
    }
    // Glyph pixels reaching past the cells land on what lies there.
    const RECT reach = IntersectRects(rect, box);
    if (!RectEmpty(reach)) {
      ForEachPartOutside(reach, both,
                         [&](const RECT& part) { DrawMaskPixels(canvas, mask, box, part, pixel); });
    }
  }
}

}  // namespace

FontFace* FaceOf(const DeviceContext& dc) {
  Font* font = Objects().Find<Font>(dc.attributes.font);
  if (font == nullptr) {
    return nullptr;
  }
  if (!font->face) {
    font->face = FontFace::Realize(font->logFont);
  }
  return font->face.get();
}

int MeasureText(FontFace& face, std::string_view text) { return face.Width(text); }

void FillColor(const Canvas& canvas, const RECT& rect, COLORREF color, const RECT* clip) {
  RECT area = canvas.ToDevice(rect);
  if (clip != nullptr) {
    area = IntersectRects(area, canvas.ToDevice(*clip));
  }
  const std::uint32_t pixel = canvas.DevicePixel(color);
  ForEachVisible(canvas, area, [&](const RECT& piece) { FillPixels(canvas.view, piece, pixel); });
}

void DrawTextRun(const DeviceContext& dc, const Canvas& canvas, FontFace& face,
                 const TextRun& run) {
  const TEXTMETRIC& metrics = face.Metrics();
  const DcAttributes& attributes = dc.attributes;
  CachedLine* kept = run.spacing == nullptr ? &face.LineOf(run.text) : nullptr;
  const std::vector<int>* pens = kept != nullptr ? &kept->pens : nullptr;
  int width = 0;
  if (pens != nullptr) {
    width = pens->back();
  } else {
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      width += run.spacing[i];
    }
  }
  const RECT cells{run.x, run.y, run.x + width, run.y + metrics.tmHeight};
  const LineMask* mask = kept != nullptr ? face.RepeatedLineMask(*kept) : nullptr;
  const bool opaque = attributes.backgroundMode == OPAQUE;
  // With a mask the cells are filled in the mask's own pass.
  if (opaque && mask == nullptr) {
    FillColor(canvas, cells, attributes.backgroundColor, run.clip);
  }

  // The clip in device pixels, cut to the text's clip rectangle.
  ClipRects clip;
  for (const RECT& rect : canvas.clip) {
    const RECT piece =
        run.clip != nullptr ? IntersectRects(rect, canvas.ToDevice(*run.clip)) : rect;
    if (!RectEmpty(piece)) {
      clip.Add(piece);
    }
  }
  const RECT bounds = Hull(clip);
  if (RectEmpty(bounds)) {
    return;
  }
  const std::uint32_t pixel = canvas.DevicePixel(attributes.textColor);
  const int baseline = run.y + canvas.origin.y + metrics.tmAscent;
  // Glyphs reach past their cells (italics, overhangs) by less than this.
  const int reach = metrics.tmHeight;
  const int top = run.y + canvas.origin.y;
  int pen = run.x + canvas.origin.x;
  // Without spacing, the walk starts at the first character that reaches
  // into the clip.
  std::size_t first = 0;
  if (pens != nullptr) {
    first = static_cast<std::size_t>(
        std::upper_bound(pens->begin() + 1, pens->end(), bounds.left - reach - pen) -
        (pens->begin() + 1));
    if (first < run.text.size()) {
      pen += (*pens)[first];
    }
  }
  RECT drawn{};
  if (mask != nullptr) {
    drawn = MaskBox(*mask, run.x + canvas.origin.x, top);
    if (opaque) {
      DrawMaskOverCells(canvas, clip, *mask, drawn, canvas.ToDevice(cells), pixel,
                        canvas.DevicePixel(attributes.backgroundColor));
    } else {
      DrawMask(canvas, clip, *mask, drawn, pixel);
    }
  }
  const bool rowsMeet =
      mask == nullptr && top < bounds.bottom && bounds.top < top + metrics.tmHeight;
  for (std::size_t i = first; rowsMeet && i < run.text.size(); ++i) {
    const auto character = static_cast<std::uint8_t>(run.text[i]);
    const int advance = run.spacing != nullptr ? run.spacing[i] : face.Advance(character);
    if (pen - reach < bounds.right && bounds.left < pen + advance + reach) {
      const Glyph& glyph = face.GlyphFor(character);
      DrawGlyph(canvas, clip, glyph, pen + glyph.left, baseline + glyph.top, pixel);
      const RECT box{pen + glyph.left, baseline + glyph.top, pen + glyph.left + glyph.width,
                     baseline + glyph.top + glyph.height};
      drawn = Hull(drawn, box);
    } else if (run.spacing == nullptr && pen - reach >= bounds.right) {
      // Advances never go back: the rest lies right of the clip.
      break;
    }
    pen += advance;
  }
  const auto line = [&](int row) {
    const RECT rect{run.x, run.y + row, run.x + width, run.y + row + face.LineThickness()};
    FillColor(canvas, rect, attributes.textColor, run.clip);
  };
  if (metrics.tmUnderlined != 0) {
    line(face.UnderlineTop());
  }
  if (metrics.tmStruckOut != 0) {
    line(face.StrikeOutTop());
  }
  for (const RECT& rect : clip) {
    const RECT piece = IntersectRects(rect, drawn);
    if (!RectEmpty(piece)) {
      canvas.Changed(piece);
    }
  }
}

}  // namespace gdi
