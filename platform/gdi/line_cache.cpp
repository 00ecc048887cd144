// Keeping a face's recent lines, most recently used first.
#include "platform/gdi/line_cache.h"

#include <algorithm>

namespace gdi {

CachedLine* LineCache::Find(std::string_view text) {
  const auto found = std::find_if(m_lines.begin(), m_lines.end(),
                                  [text](const auto& line) { return line->text == text; });
  if (found == m_lines.end()) {
    return nullptr;
  }
  std::rotate(m_lines.begin(), found, found + 1);
  return m_lines.front().get();
}

CachedLine& LineCache::Add(std::string_view text, std::vector<int> pens) {
  while (m_lines.size() >= kMaxLines) {
    EvictLast();
  }
  auto line = std::make_unique<CachedLine>();
  line->text = text;
  line->pens = std::move(pens);
  m_lines.insert(m_lines.begin(), std::move(line));
  return *m_lines.front();
}

void LineCache::MaskMade(const CachedLine& line) {
  m_maskPixels += line.mask.pixels.size();
  // Never the line itself: one mask alone is bounded by kMaxLineMaskPixels.
  while (m_maskPixels > kMaxMaskPixels && m_lines.back().get() != &line) {
    EvictLast();
  }
}

void LineCache::EvictLast() {
  m_maskPixels -= m_lines.back()->mask.pixels.size();
  m_lines.pop_back();
}

}  // namespace gdi
