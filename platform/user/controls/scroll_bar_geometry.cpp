// Scroll bar geometry: arrows, shaft and thumb from the bar's size and range.
#include "platform/user/controls/scroll_bar_geometry.h"

#include <algorithm>

namespace user {

ScrollBarGeometry::ScrollBarGeometry(RECT bounds, bool vertical)
    : m_bounds(bounds), m_vertical(vertical) {}

int ScrollBarGeometry::Length() const {
  return m_vertical ? m_bounds.bottom - m_bounds.top : m_bounds.right - m_bounds.left;
}

int ScrollBarGeometry::Thickness() const {
  return m_vertical ? m_bounds.right - m_bounds.left : m_bounds.bottom - m_bounds.top;
}

// Square arrows, squeezed when the bar is shorter than two of them.
int ScrollBarGeometry::ArrowLength() const {
  // A bar 16 thick and 100 long gets arrows of 16; at a length of 20 they shrink to 10 each and
  // leave no shaft. The outer max turns a negative size into 0.
  return std::max(0, std::min(Thickness(), Length() / 2));
}

RECT ScrollBarGeometry::Span(int from, int to) const {
  if (m_vertical)
    return RECT{m_bounds.left, m_bounds.top + from, m_bounds.right, m_bounds.top + to};
  return RECT{m_bounds.left + from, m_bounds.top, m_bounds.left + to, m_bounds.bottom};
}

RECT ScrollBarGeometry::ArrowRect(ScrollBarPart arrow) const {
  if (arrow == ScrollBarPart::LineUp) return Span(0, ArrowLength());
  return Span(Length() - ArrowLength(), Length());
}

RECT ScrollBarGeometry::ShaftRect() const { return Span(ArrowLength(), Length() - ArrowLength()); }

// Two arrows and the equally long thumb are taken off: 100 - 3 * 16 = 52. The result is negative
// when the thumb has no room.
int ScrollBarGeometry::TravelLength() const { return Length() - 3 * ArrowLength(); }

bool ScrollBarGeometry::HasThumb(const ScrollRange& range) const {
  // A travel of 0 still counts, as the thumb then just fills the shaft.
  return range.maximum > range.minimum && TravelLength() >= 0 && ArrowLength() > 0;
}

int ScrollBarGeometry::ThumbStart(const ScrollRange& range) const {
  const int span = range.maximum - range.minimum;
  if (span <= 0) return ArrowLength();
  const int offset = std::clamp(range.position, range.minimum, range.maximum) - range.minimum;
  const long long travel = TravelLength();
  // Adding half the span rounds to the nearest pixel: position 5 in 0 to 10 with a travel of 52
  // gives 16 + 265 / 10 = 42. The product is made in long long because a wide range could overflow
  // an int.
  return ArrowLength() + static_cast<int>((travel * offset + span / 2) / span);
}

RECT ScrollBarGeometry::ThumbRectAt(int start) const {
  const int clamped = std::clamp(start, ArrowLength(), ArrowLength() + std::max(0, TravelLength()));
  return Span(clamped, clamped + ArrowLength());
}

ScrollBarPart ScrollBarGeometry::HitTest(POINT point, const ScrollRange& range) const {
  if (point.x < m_bounds.left || point.x >= m_bounds.right || point.y < m_bounds.top ||
      point.y >= m_bounds.bottom) {
    return ScrollBarPart::None;
  }
  // The arrows are tested first, so they work even without a thumb, when the shaft between them
  // counts as no part.
  const int along = Along(point);
  if (along < ArrowLength()) return ScrollBarPart::LineUp;
  if (along >= Length() - ArrowLength()) return ScrollBarPart::LineDown;
  if (!HasThumb(range)) return ScrollBarPart::None;
  const int thumb = ThumbStart(range);
  if (along < thumb) return ScrollBarPart::PageUp;
  if (along >= thumb + ArrowLength()) return ScrollBarPart::PageDown;
  return ScrollBarPart::Thumb;
}

int ScrollBarGeometry::PositionAtThumbStart(int start, const ScrollRange& range) const {
  const int travel = TravelLength();
  const int span = range.maximum - range.minimum;
  // Guards the division below when the thumb cannot move.
  if (travel <= 0 || span <= 0) return range.minimum;
  const long long offset = std::clamp(start - ArrowLength(), 0, travel);
  // The reverse of ThumbStart, also rounded: start 42 is offset 26, and (260 + 26) / 52 gives 5
  // again.
  return range.minimum + static_cast<int>((offset * span + travel / 2) / travel);
}

}  // namespace user
