// Where the parts of a scroll bar lie: two arrow buttons at the ends, the
// shaft between them and a square thumb in it, placed by the position
// within the range (the 3.x thumb does not grow with the page). Used for
// drawing, for hit-testing the mouse and for turning a dragged thumb back
// into a position.
#pragma once

#include "platform/kernel/windows_types.h"

namespace user {

enum class ScrollBarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollRange {
  int minimum = 0;
  int maximum = 0;
  int position = 0;
};

class ScrollBarGeometry {
 public:
  // `bounds` in the bar's own pixels; a vertical bar runs top to bottom.
  ScrollBarGeometry(RECT bounds, bool vertical);

  bool Vertical() const { return m_vertical; }
  int Length() const;     // along the bar
  int Thickness() const;  // across it
  int ArrowLength() const;

  RECT ArrowRect(ScrollBarPart arrow) const;  // LineUp or LineDown
  RECT ShaftRect() const;
  // No thumb when the range is empty or the shaft is too short for it.
  bool HasThumb(const ScrollRange& range) const;
  // The thumb's start along the bar for a position (clamped into the range).
  int ThumbStart(const ScrollRange& range) const;
  RECT ThumbRectAt(int start) const;
  RECT ThumbRect(const ScrollRange& range) const { return ThumbRectAt(ThumbStart(range)); }

  ScrollBarPart HitTest(POINT point, const ScrollRange& range) const;

  // The position whose thumb lies nearest to a thumb dragged to `start`.
  int PositionAtThumbStart(int start, const ScrollRange& range) const;
  // The coordinate of a point along the bar.
  int Along(POINT point) const {
    return m_vertical ? point.y - m_bounds.top : point.x - m_bounds.left;
  }

 private:
  RECT Span(int from, int to) const;  // a piece of the bar between two offsets along it
  int TravelLength() const;           // how far the thumb can move

  RECT m_bounds;
  bool m_vertical;
};

}  // namespace user
