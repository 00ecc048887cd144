// The pixel engine behind BitBlt and StretchBlt: maps each destination
// column and row to the group of source columns and rows it stands for,
// combines a group when shrinking (AND keeps black, OR keeps white, or just
// its first member), converts between monochrome and colour, and applies the
// raster operation, clipped to the destination canvas.
#pragma once

#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"

namespace gdi {

enum class ShrinkMode { And, Or, Drop };

// Stretch mode constants to shrink modes (BLACKONWHITE is And).
ShrinkMode ShrinkModeFor(int stretchMode);

struct BlitSource {
  PixelView view;
  bool monochrome = false;
  // For colour to monochrome: pixels of this colour become white.
  std::uint32_t backgroundPixel = kWhitePixel;
};

struct BlitColors {
  // For monochrome to colour: black takes the text colour, white the
  // background colour of the destination DC.
  std::uint32_t textPixel = kBlackPixel;
  std::uint32_t backgroundPixel = kWhitePixel;
};

// `destRect` is in the canvas's device pixels, `sourceRect` in the source
// view's; both have positive sizes. Parts of `sourceRect` outside the view
// leave their destination untouched. The source must not share pixels with
// the destination (copy it first).
void StretchPixels(const Canvas& dest, const RECT& destRect, const BlitSource& source,
                   const RECT& sourceRect, ShrinkMode mode, RasterOp op, const BlitColors& colors);

}  // namespace gdi
