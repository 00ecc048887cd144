// A font realised for drawing: one FreeType face at one pixel size, its
// Windows text metrics, and its glyphs for the 256 ANSI characters, rendered
// without anti-aliasing (as Windows 3.1 drew text) and cached on first use.
// Fonts that ask for the same realisation share one face.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/line_cache.h"
#include "platform/gdi/line_mask.h"

namespace gdi {

// The System font: a bold sans at the VGA System font's cell, 16 pixels high
// with an average width of 7.
inline constexpr int kSystemFontHeight = 16;
inline constexpr int kSystemFontAverageWidth = 7;

struct Glyph {
  int left = 0;  // bitmap's left edge, right of the pen position
  int top = 0;   // bitmap's top row, below the baseline (negative: above)
  int width = 0;
  int height = 0;
  // The pixels the glyph sets, as runs along its rows.
  struct Run {
    int row = 0;
    int from = 0;  // columns [from, to)
    int to = 0;
  };
  std::vector<Run> runs;
};

class FontFace {
 public:
  // Empty when no font file can be found or opened.
  static std::shared_ptr<FontFace> Realize(const LOGFONT& font);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const TEXTMETRIC& Metrics() const { return m_metrics; }
  // Inline: a long line asks it for every character.
  int Advance(std::uint8_t character) {
    if (!m_advances[character]) {
      LoadGlyph(character);
    }
    return *m_advances[character];
  }
  const Glyph& GlyphFor(std::uint8_t character);
  // Where each character of `text` starts, from 0, and last its whole
  // width (text.size() + 1 entries). Kept with the face's recent lines: a
  // ticker measures and draws the same long line again and again. Valid
  // until the face is asked about other texts.
  const std::vector<int>& PenPositions(std::string_view text);
  // The advance of `text`: of its kept line when there is one, else added
  // up without keeping one (measuring, as menus and the help's wrapping do
  // word by word, keeps no lines that would push out the drawn ones).
  int Width(std::string_view text);
  // The kept line of `text` (its pens), made when it is not kept: valid
  // until the face is asked about other texts.
  CachedLine& LineOf(std::string_view text);
  // The glyph pixels of a kept line as one mask, from the second time the
  // line is drawn while it is kept (a line drawn once is not worth the
  // mask). None the first time, and for a line without glyph pixels or too
  // large to keep.
  const LineMask* RepeatedLineMask(CachedLine& line);
  // Lines for underline and strike-out: rows from the top of the cell.
  int UnderlineTop() const { return m_underlineTop; }
  int StrikeOutTop() const { return m_strikeOutTop; }
  int LineThickness() const { return m_lineThickness; }

  struct FaceSetup;
  struct Face;
  // Made only by Realize (Face is private to it).
  FontFace(std::unique_ptr<Face> face, const FaceSetup& setup);

 private:
  void LoadGlyph(std::uint8_t character);

  std::unique_ptr<Face> m_face;
  bool m_embolden = false;
  bool m_slant = false;
  bool m_system = false;  // the System font: auto-hinted, average width of its x
  TEXTMETRIC m_metrics;
  int m_underlineTop = 0;
  int m_strikeOutTop = 0;
  int m_lineThickness = 1;
  std::array<std::optional<int>, 256> m_advances;
  std::array<std::optional<Glyph>, 256> m_glyphs;
  LineCache m_lines;
};

}  // namespace gdi
