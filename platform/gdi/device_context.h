// Device contexts: where a DC draws (the screen through a window's visible
// region, or the bitmap selected into a memory DC), its selected objects and
// its drawing attributes. The Windows-named calls look DCs up here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/gdi/clip_rects.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pixels.h"
#include "platform/gdi/region.h"

namespace host {
class Surface;
}  // namespace host

namespace gdi {

enum class DcKind { Window, Screen, Memory };

// What SaveDC keeps; the defaults are those of a fresh Windows DC.
struct DcAttributes {
  HBITMAP bitmap;
  HFONT font;
  HBRUSH brush;
  HGDIOBJ pen;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF backgroundColor = RGB(255, 255, 255);
  int backgroundMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
};

struct DeviceContext {
  DcKind kind = DcKind::Memory;
  HWND owner;
  // Window and screen DCs: DC coordinates plus origin are screen pixels, and
  // drawing is clipped to the visible region's rectangles (screen pixels).
  POINT origin;
  std::vector<RECT> visible;
  DcAttributes attributes;
  std::vector<DcAttributes> saved;
};

// Where a DC's drawing lands, resolved for one call. `clip` is in device
// pixels and already inside the view.
struct Canvas {
  PixelView view;
  bool monochrome = false;
  host::Surface* screen = nullptr;  // the screen, when drawing on it; not owned
  POINT origin;
  ClipRects clip;

  std::uint32_t DevicePixel(COLORREF color) const {
    return monochrome ? MonoPixelFromColor(color) : PixelFromColor(color);
  }
  RECT ToDevice(const RECT& rect) const {
    return {rect.left + origin.x, rect.top + origin.y, rect.right + origin.x,
            rect.bottom + origin.y};
  }
  // The screen is told about every rectangle drawn into it.
  void Changed(const RECT& deviceRect) const;
};

class DcTable {
 public:
  DcTable();
  DcTable(const DcTable&) = delete;
  DcTable& operator=(const DcTable&) = delete;

  HDC Add(DeviceContext dc);
  // A window DC with a fresh DC's attributes, drawing through
  // `visible` at `origin`. Made in the storage of a window DC released
  // before when there is one: a ticker takes its window's DC and releases
  // it again many times a second. Its handle is a new one all the same.
  HDC AddWindowDC(HWND owner, POINT origin, const Region& visible);
  DeviceContext* Find(HDC handle);
  // Deselects the DC's objects (current and saved), so they can be deleted.
  bool Remove(HDC handle);
  std::size_t LiveCount() const { return m_dcs.size(); }

 private:
  using Entries = std::unordered_map<DWORD, DeviceContext>;
  static constexpr std::size_t kKeptReleased = 4;

  Entries m_dcs;
  std::vector<Entries::node_type> m_released;  // window DCs' storage for the next ones
  struct NextNumber {
    DWORD value = 1;
  };
  // Never handed out twice, across the machine's resets too: the machine
  // context keeps it. (A DC in a WPARAM is found again by its low word
  // among the DCs held out.)
  DWORD& m_next;
};

DcTable& DeviceContexts();

// A DC with the stock defaults of a fresh Windows DC selected.
DeviceContext NewDeviceContext(DcKind kind);
// Objects in a DC's current or saved attributes count as selected, so none
// can be deleted from under it.
void CountSelected(const DcAttributes& attributes);
void CountDeselected(const DcAttributes& attributes);
std::optional<Canvas> CanvasOf(const DeviceContext& dc);
// Inline: text drawing asks these for every glyph.
inline RECT IntersectRects(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}
inline bool RectEmpty(const RECT& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}
// The smallest rectangle holding both; an empty one adds nothing.
inline RECT Hull(const RECT& a, const RECT& b) {
  if (RectEmpty(a)) {
    return b;
  }
  if (RectEmpty(b)) {
    return a;
  }
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}
RECT Hull(std::span<const RECT> rects);

// Calls `draw` with each part of `deviceRect` inside the canvas's clip, and
// reports each part as changed.
template <class Draw>
void ForEachVisible(const Canvas& canvas, const RECT& deviceRect, Draw&& draw) {
  for (const RECT& clip : canvas.clip) {
    const RECT piece = IntersectRects(clip, deviceRect);
    if (!RectEmpty(piece)) {
      draw(piece);
      canvas.Changed(piece);
    }
  }
}

}  // namespace gdi
