// Frame layout, hit-testing and drawing in the Windows 3.1 look: a black
// outline, a grey sizing border with corner marks (or a dialog frame in the
// caption colour), the caption bar with its buttons, and a black line
// between caption and client area.
#include "platform/user/painting/frame.h"

#include <algorithm>

#include "platform/gdi/screen.h"
#include "platform/user/painting/icon_title.h"
#include "platform/user/painting/system_colors.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/metrics.h"

namespace user {

FrameKind FrameOf(const Window& window) {
  if (window.Iconic() && IsTopLevel(window)) {
    return FrameKind::None;
  }
  if ((window.style & WS_THICKFRAME) != 0) {
    return FrameKind::Thick;
  }
  const bool modal = (window.exStyle & WS_EX_DLGMODALFRAME) != 0 ||
                     (!window.IsChild() && (window.style & DS_MODALFRAME) != 0);
  if (modal || (window.style & WS_CAPTION) == WS_DLGFRAME) {
    return FrameKind::Dialog;
  }
  if ((window.style & WS_BORDER) != 0) {
    return FrameKind::Border;
  }
  return FrameKind::None;
}

int FrameThickness(FrameKind kind) {
  switch (kind) {
    case FrameKind::Thick:
      return kThickFrame;
    case FrameKind::Dialog:
      return kDialogFrame;
    case FrameKind::Border:
      return kBorder;
    case FrameKind::None:
      break;
  }
  return 0;
}

bool HasCaption(const Window& window) {
  return (window.style & WS_CAPTION) == WS_CAPTION && !(window.Iconic() && IsTopLevel(window));
}

RECT ClientFromWindowRect(const Window& window, const RECT& rect) {
  const int frame = FrameThickness(FrameOf(window));
  RECT client{rect.left + frame, rect.top + frame, rect.right - frame, rect.bottom - frame};
  if (HasCaption(window)) {
    client.top += kCaption;
  }
  client.right = std::max(client.right, client.left);
  client.bottom = std::max(client.bottom, client.top);
  return client;
}

CaptionLayout LayoutCaption(const Window& window) {
  CaptionLayout layout;
  if (!HasCaption(window)) {
    return layout;
  }
  const int frame = FrameThickness(FrameOf(window));
  const int width = window.rect.right - window.rect.left;
  layout.bar = RECT{frame, frame, width - frame, frame + kCaption - 1};
  int left = layout.bar.left;
  int right = layout.bar.right;
  if ((window.style & WS_SYSMENU) != 0) {
    layout.systemMenuBox = RECT{left, layout.bar.top, left + kCaptionButton, layout.bar.bottom};
    left += kCaptionButton + 1;
  }
  if ((window.style & WS_MAXIMIZEBOX) != 0 && !window.IsChild()) {
    layout.maximizeButton = RECT{right - kCaptionButton, layout.bar.top, right, layout.bar.bottom};
    right -= kCaptionButton + 1;
  }
  if ((window.style & WS_MINIMIZEBOX) != 0 && !window.IsChild()) {
    layout.minimizeButton = RECT{right - kCaptionButton, layout.bar.top, right, layout.bar.bottom};
    right -= kCaptionButton + 1;
  }
  layout.bar.left = left;
  layout.bar.right = std::max(right, left);
  return layout;
}

int FrameHitTest(const Window& window, POINT screenPoint) {
  const RECT outer = ScreenWindowRect(window);
  if (window.Iconic() && IsTopLevel(window)) {
    return Covered(window).Contains(screenPoint.x, screenPoint.y) ? HTCAPTION : HTNOWHERE;
  }
  if (!RectContains(outer, screenPoint)) {
    return HTNOWHERE;
  }
  if (RectContains(ScreenClientRect(window), screenPoint)) {
    return HTCLIENT;
  }
  const POINT p{screenPoint.x - outer.left, screenPoint.y - outer.top};
  const CaptionLayout caption = LayoutCaption(window);
  if (RectContains(caption.systemMenuBox, p)) {
    return HTSYSMENU;
  }
  if (RectContains(caption.minimizeButton, p)) {
    return HTMINBUTTON;
  }
  if (RectContains(caption.maximizeButton, p)) {
    return HTMAXBUTTON;
  }
  const FrameKind kind = FrameOf(window);
  const int frame = FrameThickness(kind);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const bool inBorder = p.x < frame || p.y < frame || p.x >= width - frame || p.y >= height - frame;
  if (!inBorder) {
    return HasCaption(window) ? HTCAPTION : HTNOWHERE;
  }
  if (kind != FrameKind::Thick || window.Zoomed()) {
    return HTBORDER;
  }
  const int corner = kCaption + frame;
  const bool left = p.x < corner;
  const bool right = p.x >= width - corner;
  const bool top = p.y < corner;
  const bool bottom = p.y >= height - corner;
  if (p.y < frame || p.y >= height - frame) {
    const bool isTop = p.y < frame;
    if (left) {
      return isTop ? HTTOPLEFT : HTBOTTOMLEFT;
    }
    if (right) {
      return isTop ? HTTOPRIGHT : HTBOTTOMRIGHT;
    }
    return isTop ? HTTOP : HTBOTTOM;
  }
  const bool isLeft = p.x < frame;
  if (top) {
    return isLeft ? HTTOPLEFT : HTTOPRIGHT;
  }
  if (bottom) {
    return isLeft ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
  }
  return isLeft ? HTLEFT : HTRIGHT;
}

namespace {

void Fill(HDC dc, int left, int top, int right, int bottom, int color) {
  const RECT rect{left, top, right, bottom};
  FillRect(dc, &rect, SysColorBrush(color));
}

void Outline(HDC dc, const RECT& rect, int color) { FrameRect(dc, &rect, SysColorBrush(color)); }

enum class Arrow { Up, Down };

// A black triangle of `rows` rows with its tip at (centreX, tipY).
void DrawArrow(HDC dc, int centreX, int tipY, int rows, Arrow arrow) {
  for (int row = 0; row < rows; ++row) {
    const int y = arrow == Arrow::Up ? tipY + row : tipY - row;
    Fill(dc, centreX - row, y, centreX + row + 1, y + 1, COLOR_BTNTEXT);
  }
}

// A raised caption button (sunken while pressed) with its arrows.
void DrawCaptionButton(HDC dc, const RECT& box, bool pressed, int hit, bool zoomed) {
  Fill(dc, box.left, box.top, box.right, box.bottom, COLOR_BTNFACE);
  if (pressed) {
    Fill(dc, box.left, box.top, box.right, box.top + 1, COLOR_BTNSHADOW);
    Fill(dc, box.left, box.top, box.left + 1, box.bottom, COLOR_BTNSHADOW);
  } else {
    Fill(dc, box.left, box.top, box.right - 1, box.top + 1, COLOR_BTNHIGHLIGHT);
    Fill(dc, box.left, box.top, box.left + 1, box.bottom - 1, COLOR_BTNHIGHLIGHT);
    Fill(dc, box.left + 1, box.bottom - 2, box.right, box.bottom, COLOR_BTNSHADOW);
    Fill(dc, box.right - 2, box.top + 1, box.right, box.bottom, COLOR_BTNSHADOW);
  }
  const int shift = pressed ? 1 : 0;
  const int centreX = (box.left + box.right) / 2 - 1 + shift;
  const int centreY = (box.top + box.bottom) / 2 - 1 + shift;
  if (hit == HTMINBUTTON) {
    DrawArrow(dc, centreX, centreY + 2, 4, Arrow::Down);
  } else if (zoomed) {
    DrawArrow(dc, centreX, centreY - 5, 4, Arrow::Up);
    DrawArrow(dc, centreX, centreY + 5, 4, Arrow::Down);
  } else {
    DrawArrow(dc, centreX, centreY - 2, 4, Arrow::Up);
  }
}

// The control-menu box: a grey square with the bar of a space key.
void DrawSystemMenuBox(HDC dc, const RECT& box, bool dialog) {
  Fill(dc, box.left, box.top, box.right, box.bottom, COLOR_BTNFACE);
  const int middle = (box.top + box.bottom) / 2;
  const int inset = dialog ? 5 : 3;
  const RECT bar{box.left + inset, middle - 2, box.right - inset - 1, middle + 1};
  Fill(dc, bar.left + 1, bar.top + 1, bar.right + 1, bar.bottom + 1, COLOR_BTNSHADOW);
  Fill(dc, bar.left, bar.top, bar.right, bar.bottom, COLOR_BTNHIGHLIGHT);
  Outline(dc, bar, COLOR_WINDOWFRAME);
}

void DrawTextIn(HDC dc, const RECT& box, const std::string& text, int color) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(color));
  const int length = static_cast<int>(text.size());
  const DWORD extent = GetTextExtent(dc, text.c_str(), length);
  const int width = LOWORD(extent);
  const int height = HIWORD(extent);
  const int x = box.left + std::max(0, (box.right - box.left - width) / 2);
  const int y = box.top + (box.bottom - box.top - height) / 2;
  ExtTextOut(dc, x, y, ETO_CLIPPED, &box, text.c_str(), static_cast<UINT>(length), nullptr);
}

void PaintIconTitle(const Window& window) {
  const RECT title = IconTitleRect(window);
  const HDC dc =
      gdi::CreateWindowDC(HWND(), POINT{title.left, title.top}, VisibleRegion(window, Area::Frame));
  DrawIconTitle(dc, window);
  DeleteDC(dc);
}

}  // namespace

void PaintFrame(const Window& window, int pressed) {
  if (IsDesktop(window) || !IsShown(window)) {
    return;
  }
  if (window.Iconic() && IsTopLevel(window)) {
    PaintIconTitle(window);
    return;
  }
  const FrameKind kind = FrameOf(window);
  if (kind == FrameKind::None && !HasCaption(window)) {
    return;
  }
  const gdi::Region visible = VisibleRegion(window, Area::Frame);
  if (visible.Empty()) {
    return;
  }
  const HDC dc = gdi::CreateWindowDC(HWND(), WindowOrigin(window), visible);
  const int width = window.rect.right - window.rect.left;
  const int height = window.rect.bottom - window.rect.top;
  const int frame = FrameThickness(kind);
  const bool active = window.activeFrame;
  Outline(dc, RECT{0, 0, width, height}, COLOR_WINDOWFRAME);
  if (kind == FrameKind::Thick || kind == FrameKind::Dialog) {
    const int fill = kind == FrameKind::Thick
                         ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                         : (active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Fill(dc, 1, 1, width - 1, frame - 1, fill);
    Fill(dc, 1, height - frame + 1, width - 1, height - 1, fill);
    Fill(dc, 1, 1, frame - 1, height - 1, fill);
    Fill(dc, width - frame + 1, 1, width - 1, height - 1, fill);
    Outline(dc, RECT{frame - 1, frame - 1, width - frame + 1, height - frame + 1},
            COLOR_WINDOWFRAME);
  }
  if (kind == FrameKind::Thick) {
    // The marks that show where a corner drag begins.
    const int corner = kCaption + frame - 1;
    Fill(dc, corner, 0, corner + 1, frame, COLOR_WINDOWFRAME);
    Fill(dc, width - corner - 1, 0, width - corner, frame, COLOR_WINDOWFRAME);
    Fill(dc, corner, height - frame, corner + 1, height, COLOR_WINDOWFRAME);
    Fill(dc, width - corner - 1, height - frame, width - corner, height, COLOR_WINDOWFRAME);
    Fill(dc, 0, corner, frame, corner + 1, COLOR_WINDOWFRAME);
    Fill(dc, 0, height - corner - 1, frame, height - corner, COLOR_WINDOWFRAME);
    Fill(dc, width - frame, corner, width, corner + 1, COLOR_WINDOWFRAME);
    Fill(dc, width - frame, height - corner - 1, width, height - corner, COLOR_WINDOWFRAME);
  }
  if (HasCaption(window)) {
    const CaptionLayout caption = LayoutCaption(window);
    const int lineY = frame + kCaption - 1;
    Fill(dc, frame, lineY, width - frame, lineY + 1, COLOR_WINDOWFRAME);
    Fill(dc, caption.bar.left, caption.bar.top, caption.bar.right, caption.bar.bottom,
         active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    DrawTextIn(dc, caption.bar, window.text,
               active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
    if (!RectEmpty(caption.systemMenuBox)) {
      const RECT& box = caption.systemMenuBox;
      DrawSystemMenuBox(dc, box, kind == FrameKind::Dialog);
      if (window.systemMenuBoxSelected) InvertRect(dc, &box);
      Fill(dc, box.right, box.top, box.right + 1, box.bottom, COLOR_WINDOWFRAME);
    }
    for (const int hit : {HTMINBUTTON, HTMAXBUTTON}) {
      const RECT& box = hit == HTMINBUTTON ? caption.minimizeButton : caption.maximizeButton;
      if (!RectEmpty(box)) {
        DrawCaptionButton(dc, box, pressed == hit, hit, window.Zoomed());
        Fill(dc, box.left - 1, box.top, box.left, box.bottom, COLOR_WINDOWFRAME);
      }
    }
  }
  DeleteDC(dc);
}

void SelectSystemMenuBox(Window& window, bool selected) {
  if (window.systemMenuBoxSelected == selected) return;
  window.systemMenuBoxSelected = selected;
  PaintFrame(window);
}

}  // namespace user
