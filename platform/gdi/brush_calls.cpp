// Brushes and the calls that fill with them, and single pixels.
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

inline constexpr COLORREF kInvalidColor = 0xFFFFFFFF;
inline constexpr DWORD kLastSysColorBrush = COLOR_BTNHIGHLIGHT + 1;

// A brush handle, or COLOR_... + 1 standing for that system colour.
std::optional<Brush> BrushFor(HBRUSH handle) {
  // Values in this range are taken as colours before the object table is asked: COLOR_WINDOW + 1
  // is 6 and gives GetSysColor(5). A null handle is 0, below the range, so it goes to the table
  // lookup.
  if (handle.value >= 1 && handle.value <= kLastSysColorBrush) {
    return Brush{GetSysColor(static_cast<int>(handle.value - 1))};
  }
  const Brush* brush = Objects().Find<Brush>(handle);
  return brush != nullptr ? std::optional(*brush) : std::nullopt;
}

bool Fill(HDC handle, const RECT& rect, HBRUSH brushHandle) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  const std::optional<Brush> brush = BrushFor(brushHandle);
  if (dc == nullptr || !brush) {
    return false;
  }
  const std::optional<Canvas> canvas = CanvasOf(*dc);
  if (!canvas) {
    return false;
  }
  // A hollow brush paints nothing yet counts as success, but only after the DC and its canvas have
  // been found.
  if (brush->hollow) {
    return true;
  }
  const std::uint32_t pixel = canvas->DevicePixel(brush->color);
  // DC coordinates become device pixels first, because the clip is kept in those. A rectangle that
  // is empty or wholly clipped draws nothing and still returns true.
  ForEachVisible(*canvas, canvas->ToDevice(rect),
                 [&](const RECT& piece) { FillPixels(canvas->view, piece, pixel); });
  return true;
}

// The pixel at a DC point if it is inside the DC's clip.
std::uint32_t* VisiblePixel(const Canvas& canvas, int x, int y) {
  const int deviceX = x + canvas.origin.x;
  const int deviceY = y + canvas.origin.y;
  for (const RECT& clip : canvas.clip) {
    // Right and bottom edges are exclusive. The clip already lies inside the view, so a point that
    // passes indexes a real pixel.
    if (deviceX >= clip.left && deviceX < clip.right && deviceY >= clip.top &&
        deviceY < clip.bottom) {
      return canvas.view.Row(deviceY) + deviceX;
    }
  }
  return nullptr;
}

}  // namespace
}  // namespace gdi

using namespace gdi;

HBRUSH CreateSolidBrush(COLORREF color) { return HBRUSH(Objects().Add(Brush{color})); }

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return rect != nullptr && Fill(dc, *rect, brush) ? 1 : 0;
}

// A one-pixel border inside the rectangle.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (rect == nullptr) {
    return 0;
  }
  const RECT& r = *rect;
  // With no border to draw, Fill is still called so that the result reflects whether the DC and
  // brush are valid.
  if (RectEmpty(r)) {
    return Fill(dc, r, brush) ? 1 : 0;
  }
  // The side strips leave out the top and bottom rows, so corners are not filled twice. For {0, 0,
  // 10, 5} the rows are 0 and 4 and the sides cover rows 1 to 3. At height 1 the sides come out
  // empty.
  const bool done = Fill(dc, {r.left, r.top, r.right, r.top + 1}, brush) &&
                    Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, brush) &&
                    Fill(dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, brush) &&
                    Fill(dc, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, brush);
  return done ? 1 : 0;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  if (rect == nullptr) {
    return FALSE;
  }
  // PatBlt takes a width and height rather than edges. DSTINVERT flips the destination's own
  // pixels, so the selected brush plays no part.
  return PatBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                DSTINVERT);
}

// Returns the colour actually set (black or white on a monochrome bitmap),
// or CLR_INVALID outside the clip.
COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  const std::optional<Canvas> canvas = dc != nullptr ? CanvasOf(*dc) : std::nullopt;
  std::uint32_t* pixel = canvas ? VisiblePixel(*canvas, x, y) : nullptr;
  if (pixel == nullptr) {
    return kInvalidColor;
  }
  *pixel = canvas->DevicePixel(color);
  const int deviceX = x + canvas->origin.x;
  const int deviceY = y + canvas->origin.y;
  // The pixel was written directly, not through ForEachVisible, so the change must be reported
  // here or the screen would not hear of it.
  canvas->Changed({deviceX, deviceY, deviceX + 1, deviceY + 1});
  return ColorFromPixel(*pixel);
}

COLORREF GetPixel(HDC handle, int x, int y) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  const std::optional<Canvas> canvas = dc != nullptr ? CanvasOf(*dc) : std::nullopt;
  const std::uint32_t* pixel = canvas ? VisiblePixel(*canvas, x, y) : nullptr;
  return pixel != nullptr ? ColorFromPixel(*pixel) : kInvalidColor;
}
