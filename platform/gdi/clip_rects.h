// The rectangles a drawing call clips to. A window's visible region is one
// rectangle or a few, so they are kept in place; only more than a few go to
// the heap. A text or a fill made many times a second allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/kernel/windows_types.h"

namespace gdi {

class ClipRects {
 public:
  void Add(const RECT& rect) {
    if (m_more.empty() && m_count < kInPlace) {
      m_inPlace[m_count++] = rect;
      return;
    }
    if (m_more.empty()) {
      m_more.assign(m_inPlace.begin(), m_inPlace.begin() + static_cast<std::ptrdiff_t>(m_count));
    }
    m_more.push_back(rect);
    m_count = m_more.size();
  }

  const RECT* begin() const { return m_more.empty() ? m_inPlace.data() : m_more.data(); }
  const RECT* end() const { return begin() + m_count; }
  std::size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }

 private:
  static constexpr std::size_t kInPlace = 4;

  std::array<RECT, kInPlace> m_inPlace{};
  std::size_t m_count = 0;
  std::vector<RECT> m_more;  // all of them, once there are more than kInPlace
};

}  // namespace gdi
