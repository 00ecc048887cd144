// Text drawing. Glyph positions come from the face's pen positions of the
// line, so a long line drawn again costs a comparison of its text and a
// search for the first character inside the clip; only the glyphs whose
// cells meet the clip are rendered and drawn. A line drawn again in a row
// is drawn from its mask, in one pass over the pixels it shows.
#include "platform/gdi/text_render.h"

#include <algorithm>
#include <cstring>

namespace gdi {
namespace {

void FillSpan(std::uint32_t* from, std::uint32_t* to, std::uint32_t pixel) {
  for (; from < to; ++from) {
    *from = pixel;
  }
}

void DrawGlyph(const Canvas& canvas, const std::vector<RECT>& clip, const Glyph& glyph, int left,
               int top, std::uint32_t pixel) {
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

// The whole line at once from its mask; returns the box it covers.
RECT DrawMask(const Canvas& canvas, const std::vector<RECT>& clip, const LineMask& mask, int left,
              int top, std::uint32_t pixel) {
  const RECT box{left + mask.box.left, top + mask.box.top, left + mask.box.right,
                 top + mask.box.bottom};
  for (const RECT& rect : clip) {
    const RECT piece = IntersectRects(rect, box);
    if (RectEmpty(piece)) {
      continue;
    }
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
  return box;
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

int MeasureText(FontFace& face, std::string_view text) { return face.PenPositions(text).back(); }

void FillColor(const Canvas& canvas, const RECT& rect, COLORREF color, const RECT* clip) {
  RECT area = canvas.ToDevice(rect);
  if (clip != nullptr) {
    area = IntersectRects(area, canvas.ToDevice(*clip));
  }
  const std::uint32_t pixel = canvas.DevicePixel(color);
  // One row filled, the others copied from it: the copy runs wider.
  ForEachVisible(canvas, area, [&](const RECT& piece) {
    std::uint32_t* first = canvas.view.Row(piece.top) + piece.left;
    const auto width = static_cast<std::size_t>(piece.right - piece.left);
    std::fill(first, first + width, pixel);
    for (int y = piece.top + 1; y < piece.bottom; ++y) {
      std::memcpy(canvas.view.Row(y) + piece.left, first, width * sizeof(std::uint32_t));
    }
  });
}

void DrawTextRun(const DeviceContext& dc, const Canvas& canvas, FontFace& face,
                 const TextRun& run) {
  const TEXTMETRIC& metrics = face.Metrics();
  const DcAttributes& attributes = dc.attributes;
  const std::vector<int>* pens = run.spacing == nullptr ? &face.PenPositions(run.text) : nullptr;
  int width = 0;
  if (pens != nullptr) {
    width = pens->back();
  } else {
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      width += run.spacing[i];
    }
  }
  const RECT cells{run.x, run.y, run.x + width, run.y + metrics.tmHeight};
  if (attributes.backgroundMode == OPAQUE) {
    FillColor(canvas, cells, attributes.backgroundColor, run.clip);
  }

  // The clip in device pixels, cut to the text's clip rectangle.
  std::vector<RECT> clip;
  for (const RECT& rect : canvas.clip) {
    const RECT piece =
        run.clip != nullptr ? IntersectRects(rect, canvas.ToDevice(*run.clip)) : rect;
    if (!RectEmpty(piece)) {
      clip.push_back(piece);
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
  const LineMask* mask = pens != nullptr ? face.RepeatedLineMask(run.text) : nullptr;
  if (mask != nullptr) {
    drawn = DrawMask(canvas, clip, *mask, run.x + canvas.origin.x, top, pixel);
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
