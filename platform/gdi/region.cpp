// gdi::Region over pixman's 32-bit regions. pixman keeps a region as sorted
// y-x bands of rectangles, which is what clipping iterates over.
#include "platform/gdi/region.h"

#include <pixman.h>

#include <memory>

namespace gdi {
namespace {

bool IsEmptyRect(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

Region::Region() : m_region(std::make_unique<pixman_region32>().release()) {
  pixman_region32_init(m_region);
}

Region::Region(const RECT& rect) : Region() {
  if (!IsEmptyRect(rect)) {
    pixman_region32_init_rect(m_region, rect.left, rect.top,
                              static_cast<unsigned>(rect.right - rect.left),
                              static_cast<unsigned>(rect.bottom - rect.top));
  }
}

Region::Region(const Region& other) : Region() { pixman_region32_copy(m_region, other.m_region); }

Region& Region::operator=(const Region& other) {
  if (this != &other) {
    pixman_region32_copy(m_region, other.m_region);
  }
  return *this;
}

// A moved-from region stays a valid empty region, so the move swaps storage.
Region::Region(Region&& other) noexcept : Region() { std::swap(m_region, other.m_region); }

Region& Region::operator=(Region&& other) noexcept {
  std::swap(m_region, other.m_region);
  return *this;
}

Region::~Region() {
  pixman_region32_fini(m_region);
  std::unique_ptr<pixman_region32> owner(m_region);
}

bool Region::Empty() const { return !pixman_region32_not_empty(m_region); }

RECT Region::Bounds() const {
  if (Empty()) {
    return {};
  }
  const pixman_box32* box = pixman_region32_extents(m_region);
  return {box->x1, box->y1, box->x2, box->y2};
}

std::vector<RECT> Region::Rects() const {
  int count = 0;
  const pixman_box32* boxes = pixman_region32_rectangles(m_region, &count);
  std::vector<RECT> rects;
  rects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    rects.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  }
  return rects;
}

bool Region::Contains(int x, int y) const {
  return pixman_region32_contains_point(m_region, x, y, nullptr);
}

void Region::Union(const Region& other) {
  pixman_region32_union(m_region, m_region, other.m_region);
}

void Region::Union(const RECT& rect) {
  if (!IsEmptyRect(rect)) {
    pixman_region32_union_rect(m_region, m_region, rect.left, rect.top,
                               static_cast<unsigned>(rect.right - rect.left),
                               static_cast<unsigned>(rect.bottom - rect.top));
  }
}

void Region::Intersect(const Region& other) {
  pixman_region32_intersect(m_region, m_region, other.m_region);
}

void Region::Intersect(const RECT& rect) {
  if (IsEmptyRect(rect)) {
    Clear();
    return;
  }
  pixman_region32_intersect_rect(m_region, m_region, rect.left, rect.top,
                                 static_cast<unsigned>(rect.right - rect.left),
                                 static_cast<unsigned>(rect.bottom - rect.top));
}

void Region::Subtract(const Region& other) {
  pixman_region32_subtract(m_region, m_region, other.m_region);
}

void Region::Subtract(const RECT& rect) { Subtract(Region(rect)); }

void Region::Offset(int dx, int dy) { pixman_region32_translate(m_region, dx, dy); }

void Region::Clear() { pixman_region32_clear(m_region); }

bool operator==(const Region& a, const Region& b) {
  if (a.Empty() && b.Empty()) {
    return true;
  }
  return pixman_region32_equal(a.m_region, b.m_region);
}

}  // namespace gdi
