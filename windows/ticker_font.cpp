// The ticker font's System-font start and its ownership of the font.
#include "windows/ticker_font.h"

#include <cstring>

namespace windows {

namespace {

constexpr std::int16_t kSystemFontHeight = 16;

}  // namespace

TickerFont::TickerFont() {
  m_logFont.lfHeight = kSystemFontHeight;
  m_logFont.lfWeight = FW_BOLD;
  std::strcpy(m_logFont.lfFaceName, "System");
}

TickerFont::~TickerFont() {
  if (m_font) DeleteObject(m_font);
}

void TickerFont::SetFont(HFONT font) {
  if (m_font) DeleteObject(m_font);
  m_font = font;
}

}  // namespace windows
