// The Windows-named blits: BitBlt, StretchBlt and PatBlt over the stretch
// engine, clipped to the destination DC.
#include <algorithm>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/stretch.h"

namespace gdi {
namespace {

// Brings the three calls onto one path: each checks its arguments, builds logical rectangles and
// hands them to Blit, which decodes the raster operation and finds the destination's canvas.
// Operations without a source go to FillPattern, which works on the visible pieces only; the
// others go to StretchPixels, after CopyOut has saved the source when both DCs share their pixels.
// A missing or hollow brush draws nothing, yet the call still succeeds.
void FillPattern(const Canvas& canvas, const RECT& logical, RasterOp op, const Brush* brush) {
  const bool needsBrush = op == RasterOp::PatternCopy || op == RasterOp::PatternInvert;
  if (needsBrush && (brush == nullptr || brush->hollow)) {
    return;
  }
  const std::uint32_t pattern = needsBrush ? canvas.DevicePixel(brush->color) : 0;
  ForEachVisible(canvas, canvas.ToDevice(logical), [&](const RECT& piece) {
    for (int y = piece.top; y < piece.bottom; ++y) {
      ApplyPattern(op, pattern, canvas.view.Row(y) + piece.left, piece.right - piece.left);
    }
  });
}

// A copy of the part of `rect` inside `view`, for blits within one canvas.
struct SourceCopy {
  std::vector<std::uint32_t> pixels;
  PixelView view;
  RECT rect;
};

SourceCopy CopyOut(const PixelView& view, const RECT& rect) {
  const RECT inside = IntersectRects(rect, {0, 0, view.width, view.height});
  SourceCopy copy;
  if (RectEmpty(inside)) {
    return copy;
  }
  const int width = inside.right - inside.left;
  const int height = inside.bottom - inside.top;
  copy.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(view.Row(inside.top + y) + inside.left, width,
                copy.pixels.data() + static_cast<std::size_t>(y) * width);
  }
  // Points into the vector's own buffer, which survives a move of the struct; a copied struct
  // would still point at the first one's pixels.
  copy.view = {copy.pixels.data(), width, height, width};
  // The whole rectangle, not the clipped one, measured from the copy's corner: in a view 100 wide,
  // 90..120 copies columns 90 to 99 and becomes 0..30, so the stretch ratio is unchanged.
  copy.rect = {rect.left - inside.left, rect.top - inside.top, rect.right - inside.left,
               rect.bottom - inside.top};
  return copy;
}

BOOL Blit(HDC destHandle, const RECT& destLogical, HDC sourceHandle, const RECT& sourceLogical,
          DWORD rop) {
  const std::optional<RasterOp> op = RasterOpFromCode(rop);
  const DeviceContext* dest = DeviceContexts().Find(destHandle);
  if (!op || dest == nullptr) {
    return FALSE;
  }
  const std::optional<Canvas> canvas = CanvasOf(*dest);
  if (!canvas) {
    return FALSE;
  }
  // Settled before the source lookup, so a null source handle is accepted here, as PatBlt passes.
  if (!UsesSource(*op)) {
    FillPattern(*canvas, destLogical, *op, Objects().Find<Brush>(dest->attributes.brush));
    return TRUE;
  }
  const DeviceContext* source = DeviceContexts().Find(sourceHandle);
  if (source == nullptr) {
    return FALSE;
  }
  const std::optional<Canvas> sourceCanvas = CanvasOf(*source);
  if (!sourceCanvas) {
    return FALSE;
  }
  BlitSource from{sourceCanvas->view, sourceCanvas->monochrome,
                  PixelFromColor(source->attributes.backgroundColor)};
  RECT sourceRect = sourceCanvas->ToDevice(sourceLogical);
  // Declared outside the branch because from.view may point into it until StretchPixels returns.
  SourceCopy copy;
  // Equal pixel pointers mean that source and destination may overlap; without the copy, pixels
  // already written could be read again as source.
  if (from.view.pixels == canvas->view.pixels) {
    copy = CopyOut(from.view, sourceRect);
    // No part of the source lies inside the view: nothing is drawn, and that counts as success.
    if (copy.pixels.empty()) {
      return TRUE;
    }
    from.view = copy.view;
    sourceRect = copy.rect;
  }
  const BlitColors colors{PixelFromColor(dest->attributes.textColor),
                          PixelFromColor(dest->attributes.backgroundColor)};
  StretchPixels(*canvas, canvas->ToDevice(destLogical), from, sourceRect,
                ShrinkModeFor(dest->attributes.stretchMode), *op, colors);
  return TRUE;
}

}  // namespace
}  // namespace gdi

using namespace gdi;

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
  // Succeeds without drawing if the destination exists; neither the operation nor the source is
  // checked.
  if (width <= 0 || height <= 0) {
    return DeviceContexts().Find(dest) != nullptr ? TRUE : FALSE;
  }
  return Blit(dest, {x, y, x + width, y + height}, source,
              {sourceX, sourceY, sourceX + width, sourceY + height}, rop);
}

// Mirroring by negative sizes is not supported: such calls fail.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
  if (width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0) {
    return FALSE;
  }
  if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) {
    return DeviceContexts().Find(dest) != nullptr ? TRUE : FALSE;
  }
  return Blit(dest, {x, y, x + width, y + height}, source,
              {sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}, rop);
}

// Only the pattern and destination operations; a source operation fails.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  const std::optional<RasterOp> op = RasterOpFromCode(rop);
  if (!op || UsesSource(*op)) {
    return FALSE;
  }
  // Puts the edges in order for negative sizes: x = 10 with width = -4 gives 6..10.
  const RECT rect{std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                  std::max(y, y + height)};
  // The second rectangle only fills the parameter, since source operations were refused above.
  return Blit(dc, rect, HDC(), rect, rop);
}
