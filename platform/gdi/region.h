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
  pixman_region32* m_region;
};

}  // namespace gdi
