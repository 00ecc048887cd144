// gdi::Region over pixman's 32-bit regions. pixman keeps a region as sorted
// y-x bands of rectangles, which is what clipping iterates over.
#include "platform/gdi/region.h"

#include <pixman.h>

#include <cstring>
#include <new>

namespace gdi {
namespace {

bool IsEmptyRect(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

pixman_region32* Region::Raw() {
  return std::launder(reinterpret_cast<pixman_region32*>(m_storage));
}

const pixman_region32* Region::Raw() const {
  return std::launder(reinterpret_cast<const pixman_region32*>(m_storage));
}

Region::Region() : m_storage{} {
  static_assert(sizeof(pixman_region32) <= sizeof(m_storage) &&
                alignof(pixman_region32) <= alignof(void*));
  pixman_region32_init(new (m_storage) pixman_region32);
}

Region::Region(const RECT& rect) : Region() {
  if (!IsEmptyRect(rect)) {
    pixman_region32_init_rect(Raw(), rect.left, rect.top,
                              static_cast<unsigned>(rect.right - rect.left),
                              static_cast<unsigned>(rect.bottom - rect.top));
  }
}

Region::Region(const Region& other) : Region() { pixman_region32_copy(Raw(), other.Raw()); }

Region& Region::operator=(const Region& other) {
  if (this != &other) {
    pixman_region32_copy(Raw(), other.Raw());
  }
  return *this;
}

// A moved-from region stays a valid empty region.
Region::Region(Region&& other) noexcept : Region() {
  std::memcpy(m_storage, other.m_storage, sizeof(m_storage));
  pixman_region32_init(other.Raw());
}

// The two swap their bytes: the old region goes with `other`'s end.
Region& Region::operator=(Region&& other) noexcept {
  unsigned char held[sizeof(m_storage)];
  std::memcpy(held, m_storage, sizeof(m_storage));
  std::memcpy(m_storage, other.m_storage, sizeof(m_storage));
  std::memcpy(other.m_storage, held, sizeof(m_storage));
  return *this;
}

Region::~Region() { pixman_region32_fini(Raw()); }

bool Region::Empty() const { return !pixman_region32_not_empty(Raw()); }

RECT Region::Bounds() const {
  if (Empty()) {
    return {};
  }
  const pixman_box32* box = pixman_region32_extents(Raw());
  return {box->x1, box->y1, box->x2, box->y2};
}

std::vector<RECT> Region::Rects() const {
  std::vector<RECT> rects;
  CopyRects(rects);
  return rects;
}

void Region::CopyRects(std::vector<RECT>& rects) const {
  int count = 0;
  const pixman_box32* boxes = pixman_region32_rectangles(Raw(), &count);
  rects.clear();
  rects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    rects.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  }
}

bool Region::Contains(int x, int y) const {
  return pixman_region32_contains_point(Raw(), x, y, nullptr);
}

void Region::Union(const Region& other) { pixman_region32_union(Raw(), Raw(), other.Raw()); }

void Region::Union(const RECT& rect) {
  if (!IsEmptyRect(rect)) {
    pixman_region32_union_rect(Raw(), Raw(), rect.left, rect.top,
                               static_cast<unsigned>(rect.right - rect.left),
                               static_cast<unsigned>(rect.bottom - rect.top));
  }
}

void Region::Intersect(const Region& other) {
  pixman_region32_intersect(Raw(), Raw(), other.Raw());
}

void Region::Intersect(const RECT& rect) {
  if (IsEmptyRect(rect)) {
    Clear();
    return;
  }
  pixman_region32_intersect_rect(Raw(), Raw(), rect.left, rect.top,
                                 static_cast<unsigned>(rect.right - rect.left),
                                 static_cast<unsigned>(rect.bottom - rect.top));
}

void Region::Subtract(const Region& other) { pixman_region32_subtract(Raw(), Raw(), other.Raw()); }

void Region::Subtract(const RECT& rect) { Subtract(Region(rect)); }

void Region::Offset(int dx, int dy) { pixman_region32_translate(Raw(), dx, dy); }

void Region::Clear() { pixman_region32_clear(Raw()); }

bool operator==(const Region& a, const Region& b) {
  if (a.Empty() && b.Empty()) {
    return true;
  }
  return pixman_region32_equal(a.Raw(), b.Raw());
}

}  // namespace gdi
