// The emulated screen: one 32-bit framebuffer (0x00RRGGBB per pixel) that
// every window draws into, and the rectangles changed since the host last
// presented it. Owned by the host; GDI draws into it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace host {

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
  bool Empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline PixelRect Intersect(PixelRect a, PixelRect b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

class Surface {
 public:
  Surface(int width, int height);
  // A surface over pixels the host holds (width * height, rows side by
  // side), so the screen is not kept twice; they must stay until the
  // surface ends or OwnPixels.
  Surface(int width, int height, std::uint32_t* pixels);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  Surface(Surface&&) = default;
  Surface& operator=(Surface&&) = default;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  std::uint32_t* Row(int y) { return m_data + static_cast<std::size_t>(y) * m_width; }
  const std::uint32_t* Row(int y) const { return m_data + static_cast<std::size_t>(y) * m_width; }
  // True while the pixels are the host's.
  bool Borrowed() const { return m_pixels.empty() && m_data != nullptr; }
  // Copies borrowed pixels into the surface's own memory, before the host's
  // goes away.
  void OwnPixels();
  std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }

  // Drawing code reports what it changed; the host takes the list when it
  // presents. Rectangles are clipped to the screen; overlapping ones merge.
  void MarkDirty(PixelRect rect);
  std::vector<PixelRect> TakeDirty();
  bool HasDirty() const { return !m_dirty.empty(); }

 private:
  int m_width;
  int m_height;
  std::vector<std::uint32_t> m_pixels;  // empty while borrowed
  std::uint32_t* m_data;
  std::vector<PixelRect> m_dirty;
};

}  // namespace host
