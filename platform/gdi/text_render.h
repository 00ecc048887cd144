// Drawing a line of text into a DC: the cell background, the glyphs that
// land inside the clip, underline and strike-out. Shared by ExtTextOut and
// DrawText.
#pragma once

#include <string_view>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"

namespace gdi {

// The realised font selected into the DC; null only when no font file can be
// found on the host.
FontFace* FaceOf(const DeviceContext& dc);

// The width of `text` as GetTextExtent reports it, before the 16-bit cut.
int MeasureText(FontFace& face, std::string_view text);

struct TextRun {
  int x = 0;  // top left of the first cell, DC coordinates
  int y = 0;
  std::string_view text;
  const int* spacing = nullptr;  // distances between origins, or none
  const RECT* clip = nullptr;    // DC coordinates; none: the DC's clip only
};

// Draws with the DC's colours and background mode.
void DrawTextRun(const DeviceContext& dc, const Canvas& canvas, FontFace& face, const TextRun& run);

// Fills a rectangle in DC coordinates with one colour, clipped to the DC
// and to `clip` when given.
void FillColor(const Canvas& canvas, const RECT& rect, COLORREF color, const RECT* clip = nullptr);

}  // namespace gdi
