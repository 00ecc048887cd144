// Drawing pieces that the dialog controls share, in the Windows 3.1 look:
// fills in the system colours (their brushes are kept for the run), raised and pressed button
// faces, the dotted focus rectangle, arrows, text with its mnemonic underlined, and
// text measured in a control's font.
#pragma once

#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace user {

void FillSysColor(HDC dc, const RECT& rect, int colorIndex);
void FrameSysColor(HDC dc, const RECT& rect, int colorIndex);

// A button face inside `rect` (which excludes the black outline): raised
// with a highlight top and left and a shadow bottom and right, or pressed
// with only a thin shadow top and left.
void DrawButtonFace(HDC dc, const RECT& rect, bool pressed);

// A black outline with its corner pixels left out, as push buttons and
// scroll bar parts have; `thickness` lines deep.
void DrawRoundedOutline(HDC dc, const RECT& rect, int thickness);

// The dotted rectangle of the control that has the focus.
void DrawFocusFrame(HDC dc, const RECT& rect, COLORREF color);

enum class ArrowDirection { Up, Down, Left, Right };
// A filled triangle centred in `rect`.
void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, int colorIndex);

// One line of text at (x, y) in the DC's font, without background, with the
// character at `underline` (npos: none) underlined as a mnemonic.
void DrawTextLine(HDC dc, int x, int y, std::string_view text, std::size_t underline,
                  int colorIndex);

int TextWidth(HDC dc, std::string_view text);
int FontHeight(HDC dc);

// Measured on a DC of the control's window with its font (none: the System font).
int ControlTextWidth(HWND control, HFONT font, std::string_view text);
int ControlFontHeight(HWND control, HFONT font);

// Selects the control's font for the life of the object, when it has one.
class FontSelection {
 public:
  FontSelection(HDC dc, HFONT font);
  ~FontSelection();
  FontSelection(const FontSelection&) = delete;
  FontSelection& operator=(const FontSelection&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

}  // namespace user
