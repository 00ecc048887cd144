// The screen framebuffer and its list of changed rectangles.
#include "platform/host/surface.h"

#include <algorithm>

namespace host {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Rectangles that share their rows and meet side by side, or share their
// columns and meet one above the other, make up exactly their hull.
bool Abut(const PixelRect& a, const PixelRect& b) {
  const bool sameRows = a.top == b.top && a.bottom == b.bottom;
  const bool sameColumns = a.left == b.left && a.right == b.right;
  return (sameRows && a.left <= b.right && b.left <= a.right) ||
         (sameColumns && a.top <= b.bottom && b.top <= a.bottom);
}

PixelRect Hull(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

Surface::Surface(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0),
      m_data(m_pixels.data()) {}

Surface::Surface(int width, int height, std::uint32_t* pixels)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_data(pixels) {}

void Surface::OwnPixels() {
  if (!Borrowed()) {
    return;
  }
  m_pixels.assign(m_data, m_data + static_cast<std::size_t>(m_width) * m_height);
  m_data = m_pixels.data();
}

// Overlapping or abutting rectangles merge into their hull, and a merge can
// make the hull overlap others, so merging repeats until the new rectangle
// stands alone. The walk starts from the newest rectangle, the likeliest
// neighbour: a line drawn as many pieces side by side (the ticker's copies)
// stays one rectangle at the cost of one comparison a piece.
void Surface::MarkDirty(PixelRect rect) {
  rect.left = std::max(rect.left, 0);
  rect.top = std::max(rect.top, 0);
  rect.right = std::min(rect.right, m_width);
  rect.bottom = std::min(rect.bottom, m_height);
  if (rect.Empty()) {
    return;
  }
  bool merged = true;
  while (merged) {
    merged = false;
    for (auto it = m_dirty.rbegin(); it != m_dirty.rend(); ++it) {
      if (Overlap(*it, rect) || Abut(*it, rect)) {
        rect = Hull(*it, rect);
        m_dirty.erase(std::next(it).base());
        merged = true;
        break;
      }
    }
  }
  m_dirty.push_back(rect);
}

std::vector<PixelRect> Surface::TakeDirty() {
  std::vector<PixelRect> taken;
  taken.swap(m_dirty);
  return taken;
}

}  // namespace host
