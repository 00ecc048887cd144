// Shared drawing of the dialog controls.
#include "platform/user/dialogs/dialog_paint.h"

#include <algorithm>
#include <string>

#include "platform/user/painting/system_colors.h"

namespace user {

void FillSysColor(HDC dc, const RECT& rect, int colorIndex) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  FillRect(dc, &rect, SysColorBrush(colorIndex));
}

void FrameSysColor(HDC dc, const RECT& rect, int colorIndex) {
  FrameRect(dc, &rect, SysColorBrush(colorIndex));
}

void DrawButtonFace(HDC dc, const RECT& rect, bool pressed) {
  FillSysColor(dc, rect, COLOR_BTNFACE);
  if (pressed) {
    FillSysColor(dc, RECT{rect.left, rect.top, rect.right, rect.top + 1}, COLOR_BTNSHADOW);
    FillSysColor(dc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, COLOR_BTNSHADOW);
    return;
  }
  // One pixel of highlight, two of shadow.
  FillSysColor(dc, RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, COLOR_BTNHIGHLIGHT);
  FillSysColor(dc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, COLOR_BTNHIGHLIGHT);
  FillSysColor(dc, RECT{rect.left, rect.bottom - 2, rect.right, rect.bottom}, COLOR_BTNSHADOW);
  FillSysColor(dc, RECT{rect.right - 2, rect.top, rect.right, rect.bottom}, COLOR_BTNSHADOW);
  // The shadow's inner corners step in, as a light from the top left casts them.
  FillSysColor(dc, RECT{rect.left, rect.bottom - 2, rect.left + 1, rect.bottom - 1},
               COLOR_BTNHIGHLIGHT);
  FillSysColor(dc, RECT{rect.right - 2, rect.top, rect.right - 1, rect.top + 1},
               COLOR_BTNHIGHLIGHT);
}

void DrawRoundedOutline(HDC dc, const RECT& rect, int thickness) {
  for (int i = 0; i < thickness; ++i) {
    const RECT r{rect.left + i, rect.top + i, rect.right - i, rect.bottom - i};
    // The outer line leaves its corners out; inner lines are whole.
    const int cut = i == 0 ? 1 : 0;
    FillSysColor(dc, RECT{r.left + cut, r.top, r.right - cut, r.top + 1}, COLOR_WINDOWFRAME);
    FillSysColor(dc, RECT{r.left + cut, r.bottom - 1, r.right - cut, r.bottom}, COLOR_WINDOWFRAME);
    FillSysColor(dc, RECT{r.left, r.top + cut, r.left + 1, r.bottom - cut}, COLOR_WINDOWFRAME);
    FillSysColor(dc, RECT{r.right - 1, r.top + cut, r.right, r.bottom - cut}, COLOR_WINDOWFRAME);
  }
}

void DrawFocusFrame(HDC dc, const RECT& rect, COLORREF color) {
  // Every other pixel along each side.
  for (int x = rect.left; x < rect.right; x += 2) {
    SetPixel(dc, x, rect.top, color);
    SetPixel(dc, x, rect.bottom - 1, color);
  }
  for (int y = rect.top; y < rect.bottom; y += 2) {
    SetPixel(dc, rect.left, y, color);
    SetPixel(dc, rect.right - 1, y, color);
  }
}

void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, int colorIndex) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
  // The triangle's depth is about a quarter of the box, its base twice that less one.
  const int depth = std::max(1, (std::min(width, height) + 2) / 4);
  const int centreX = rect.left + (width - 1) / 2;
  const int centreY = rect.top + (height - 1) / 2;
  for (int row = 0; row < depth; ++row) {
    const int half = row;  // rows widen by one pixel on each side
    if (vertical) {
      const int y = direction == ArrowDirection::Up ? centreY - depth / 2 + row
                                                    : centreY + (depth - 1) / 2 - row;
      FillSysColor(dc, RECT{centreX - half, y, centreX + half + 1, y + 1}, colorIndex);
    } else {
      const int x = direction == ArrowDirection::Left ? centreX - depth / 2 + row
                                                      : centreX + (depth - 1) / 2 - row;
      FillSysColor(dc, RECT{x, centreY - half, x + 1, centreY + half + 1}, colorIndex);
    }
  }
}

int TextWidth(HDC dc, std::string_view text) {
  if (text.empty()) return 0;
  const std::string copy(text);
  return LOWORD(GetTextExtent(dc, copy.c_str(), static_cast<int>(copy.size())));
}

int FontHeight(HDC dc) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  return metrics.tmHeight;
}

void DrawTextLine(HDC dc, int x, int y, std::string_view text, std::size_t underline,
                  int colorIndex) {
  if (text.empty()) return;
  const std::string copy(text);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(colorIndex));
  TextOut(dc, x, y, copy.c_str(), static_cast<int>(copy.size()));
  if (underline < copy.size()) {
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    const int start = x + TextWidth(dc, text.substr(0, underline));
    const int end = x + TextWidth(dc, text.substr(0, underline + 1));
    const int lineY = y + metrics.tmAscent + 1;
    FillSysColor(dc, RECT{start, lineY, end, lineY + 1}, colorIndex);
  }
}

int ControlTextWidth(HWND control, HFONT font, std::string_view text) {
  const HDC dc = GetDC(control);
  int width = 0;
  {
    FontSelection selection(dc, font);
    width = TextWidth(dc, text);
  }
  ReleaseDC(control, dc);
  return width;
}

int ControlFontHeight(HWND control, HFONT font) {
  const HDC dc = GetDC(control);
  int height = 0;
  {
    FontSelection selection(dc, font);
    height = FontHeight(dc);
  }
  ReleaseDC(control, dc);
  return height;
}

FontSelection::FontSelection(HDC dc, HFONT font) : m_dc(dc) {
  if (font) m_previous = SelectObject(dc, font);
}

FontSelection::~FontSelection() {
  if (m_previous) SelectObject(m_dc, m_previous);
}

}  // namespace user
