// The ticker's font and colour, owned by the main window: the font handle
// (released by the destructor), the LOGFONT that the font chooser starts
// from and fills in, the colour, and the chooser's request, filled anew for
// every choice.
#pragma once

#include "platform/commdlg/commdlg.h"
#include "platform/gdi/gdi.h"

namespace windows {

class TickerFont {
 public:
  // The System font the strip is drawn in before any choice (the DC's
  // default font, so no font of its own yet), in blue.
  TickerFont();
  ~TickerFont();
  TickerFont(const TickerFont&) = delete;
  TickerFont& operator=(const TickerFont&) = delete;

  // 0: the DC's default font.
  HFONT Handle() const { return m_font; }
  COLORREF Color() const { return m_color; }
  LOGFONT& LogFont() { return m_logFont; }
  CHOOSEFONT& Request() { return m_request; }

  // Takes `font` over and deletes the one held before.
  void SetFont(HFONT font);
  void SetColor(COLORREF color) { m_color = color; }

 private:
  LOGFONT m_logFont;
  HFONT m_font;
  COLORREF m_color = RGB(0, 0, 255);
  CHOOSEFONT m_request{};
};

}  // namespace windows
