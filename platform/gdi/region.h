// A set of pixels as a union of rectangles, for visible regions, update
// regions and clipping. A value type over pixman's regions.
#pragma once

#include <vector>

#include "platform/kernel/windows_types.h"

struct pixman_region32;

namespace gdi {

class Region {
 public:
  Region();
  explicit Region(const RECT& rect);
  Region(const Region& other);
  Region& operator=(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(Region&& other) noexcept;
  ~Region();

  bool Empty() const;
  RECT Bounds() const;
  std::vector<RECT> Rects() const;
  // The same into `rects`, which keeps its storage.
  void CopyRects(std::vector<RECT>& rects) const;
  bool Contains(int x, int y) const;

  void Union(const Region& other);
  void Union(const RECT& rect);
  void Intersect(const Region& other);
  void Intersect(const RECT& rect);
  void Subtract(const Region& other);
  void Subtract(const RECT& rect);
  void Offset(int dx, int dy);
  void Clear();

  friend bool operator==(const Region& a, const Region& b);

 private:
  pixman_region32* Raw();
  const pixman_region32* Raw() const;

  // pixman's region itself, a box and a pointer, kept in place: regions are
  // made and dropped on every GetDC and paint, and a heap block each time
  // cost more than the work on them. The pointer is to the region's band
  // data or to pixman's shared empty data, never into the region itself, so
  // a region moves by copying these bytes.
  alignas(void*) unsigned char m_storage[3 * sizeof(void*)];
};

}  // namespace gdi
