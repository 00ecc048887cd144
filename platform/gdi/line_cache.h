// The lines of text a face drew lately, each with its pen
// positions and, from its second drawing on, its mask. A ticker draws one
// long line again and again while labels and a caption in the same face
// come and go between its steps: with a few lines kept, each keeps its own
// instead of throwing out the ticker's. Bounded in lines and in mask
// pixels; the least recently used line goes first.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/line_mask.h"

namespace gdi {

struct CachedLine {
  std::string text;
  // Where each character starts, from 0, and last the whole width
  // (text.size() + 1 entries).
  std::vector<int> pens;
  bool drawn = false;  // drawn once while kept
  bool maskMade = false;
  LineMask mask;  // once made: empty for a line without glyph pixels or too large
};

class LineCache {
 public:
  static constexpr std::size_t kMaxLines = 16;
  // A whole ticker line in the System font (about 900 characters, 112 000
  // pixels) and the labels beside it: the line of the minute before goes
  // when the next one's mask is made, so a face keeps about the memory of
  // one line's mask. A larger mask is kept alone.
  static constexpr std::size_t kMaxMaskPixels = std::size_t{1} << 17;

  // The kept line of `text`, now the most recently used; null when none.
  // A line stays where it is until a later Add or MaskMade evicts it.
  CachedLine* Find(std::string_view text);
  // Keeps the line of a text that Find did not have, as the most recently
  // used, evicting the least recently used beyond the bound of lines.
  CachedLine& Add(std::string_view text, std::vector<int> pens);
  // `line` (kept) has its mask now: the least recently used other lines go
  // until the masks kept fit the bound of pixels.
  void MaskMade(const CachedLine& line);

  std::size_t Lines() const { return m_lines.size(); }
  std::size_t MaskPixels() const { return m_maskPixels; }

 private:
  void EvictLast();

  std::vector<std::unique_ptr<CachedLine>> m_lines;  // the most recently used first
  std::size_t m_maskPixels = 0;
};

}  // namespace gdi
