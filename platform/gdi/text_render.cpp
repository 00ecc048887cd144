// Text drawing. Glyph positions come from the cached advances alone, so a
// long line costs a table lookup per character outside the clip; only the
// glyphs whose cells meet the clip are rendered and drawn.
#include "platform/gdi/text_render.h"

#include <algorithm>

namespace gdi {
namespace {

bool Overlaps(const RECT& a, const RECT& b) { return !RectEmpty(IntersectRects(a, b)); }

void DrawGlyph(const Canvas& canvas, const std::vector<RECT>& clip, const Glyph& glyph, int left,
               int top, std::uint32_t pixel) {
  const RECT box{left, top, left + glyph.width, top + glyph.height};
  for (const RECT& rect : clip) {
    const RECT piece = IntersectRects(rect, box);
    for (int y = piece.top; y < piece.bottom; ++y) {
      const std::uint8_t* mask =
          glyph.mask.data() + static_cast<std::size_t>(y - top) * glyph.width;
      std::uint32_t* row = canvas.view.Row(y);
      for (int x = piece.left; x < piece.right; ++x) {
        if (mask[x - left] != 0) {
          row[x] = pixel;
        }
      }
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

int MeasureText(FontFace& face, std::string_view text) {
  int width = 0;
  for (const char c : text) {
    width += face.Advance(static_cast<std::uint8_t>(c));
  }
  return width;
}

void FillColor(const Canvas& canvas, const RECT& rect, COLORREF color, const RECT* clip) {
  RECT area = canvas.ToDevice(rect);
  if (clip != nullptr) {
    area = IntersectRects(area, canvas.ToDevice(*clip));
  }
  const std::uint32_t pixel = canvas.DevicePixel(color);
  ForEachVisible(canvas, area, [&](const RECT& piece) {
    for (int y = piece.top; y < piece.bottom; ++y) {
      std::fill(canvas.view.Row(y) + piece.left, canvas.view.Row(y) + piece.right, pixel);
    }
  });
}

void DrawTextRun(const DeviceContext& dc, const Canvas& canvas, FontFace& face,
                 const TextRun& run) {
  const TEXTMETRIC& metrics = face.Metrics();
  const DcAttributes& attributes = dc.attributes;
  int width = 0;
  for (std::size_t i = 0; i < run.text.size(); ++i) {
    width += run.spacing != nullptr ? run.spacing[i]
                                    : face.Advance(static_cast<std::uint8_t>(run.text[i]));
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
  RECT drawn{};
  for (std::size_t i = 0; i < run.text.size(); ++i) {
    const auto character = static_cast<std::uint8_t>(run.text[i]);
    const int advance = run.spacing != nullptr ? run.spacing[i] : face.Advance(character);
    if (Overlaps({pen - reach, top, pen + advance + reach, top + metrics.tmHeight}, bounds)) {
      const Glyph& glyph = face.GlyphFor(character);
      DrawGlyph(canvas, clip, glyph, pen + glyph.left, baseline + glyph.top, pixel);
      const RECT box{pen + glyph.left, baseline + glyph.top, pen + glyph.left + glyph.width,
                     baseline + glyph.top + glyph.height};
      drawn = Hull(drawn, box);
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
