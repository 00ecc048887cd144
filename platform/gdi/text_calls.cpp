// The Windows-named font and text calls.
#include <string_view>

#include "platform/gdi/drawn_texts.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_render.h"

using namespace gdi;

// Fails (0) only when the host has no usable font at all; any other request
// is mapped to the nearest installed font, as Windows' mapper does.
HFONT CreateFontIndirect(const LOGFONT* font) {
  if (font == nullptr) {
    return HFONT();
  }
  // The result is null only when no installed font can stand in for the request.
  std::shared_ptr<FontFace> face = FontFace::Realize(*font);
  if (!face) {
    return HFONT();
  }
  // The face is stored with the request, so FaceOf can return it at once; it realizes only a font
  // stored without one.
  return HFONT(Objects().Add(Font{*font, std::move(face)}));
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* metrics) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  FontFace* face = dc != nullptr ? FaceOf(*dc) : nullptr;
  if (face == nullptr || metrics == nullptr) {
    return FALSE;
  }
  *metrics = face->Metrics();
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
  // Checked before the cast, which would turn -1 into 4294967295 characters.
  if (count < 0) {
    return FALSE;
  }
  return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL ExtTextOut(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* spacing) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  if (dc == nullptr || (text == nullptr && count > 0)) {
    return FALSE;
  }
  const std::optional<Canvas> canvas = CanvasOf(*dc);
  FontFace* face = FaceOf(*dc);
  if (!canvas || face == nullptr) {
    return FALSE;
  }
  // Both options need a rectangle; without one they are ignored.
  const bool clipped = rect != nullptr && (options & ETO_CLIPPED) != 0;
  if (rect != nullptr && (options & ETO_OPAQUE) != 0) {
    // Filled before the text, which it would otherwise cover, and whatever the background mode is.
    FillColor(*canvas, *rect, dc->attributes.backgroundColor);
  }
  // A null text with a count of 0 becomes an empty line, so a call can just fill its rectangle.
  const std::string_view line(text != nullptr ? text : "", count);
  DrawTextRun(*dc, *canvas, *face, {x, y, line, spacing, clipped ? rect : nullptr});
  // The text is recorded whole and with the caller's coordinates, even when clipping leaves none
  // of it visible. Memory DCs are left out.
  if (dc->kind == DcKind::Window && !line.empty()) {
    RecordDrawnText(dc->owner, x, y, line);
  }
  return TRUE;
}

// The width wraps at 16 bits, as the Win16 result does.
DWORD GetTextExtent(HDC handle, LPCSTR text, int count) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  FontFace* face = dc != nullptr ? FaceOf(*dc) : nullptr;
  if (face == nullptr || count < 0 || (text == nullptr && count > 0)) {
    return 0;
  }
  const int width = MeasureText(*face, std::string_view(text != nullptr ? text : "", count));
  // Width goes in the low word and height in the high word: a width of 70140 is returned as 4604.
  return static_cast<DWORD>(
      MAKELONG(static_cast<WORD>(width & 0xFFFF), static_cast<WORD>(face->Metrics().tmHeight)));
}
