// The request to the font chooser and what its answer changes.
#include "windows/ticker_font_choice.h"

#include <cstring>

#include "platform/user/user.h"
#include "windows/font_chooser_entry.h"

namespace {

constexpr DWORD kChooseFlags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
static_assert(kChooseFlags == 0x141);

constexpr std::int16_t kSystemFontHeight = 16;
// Room for any style name the chooser writes back.
constexpr std::size_t kStyleBufferSize = 64;

}  // namespace

LOGFONT InitialTickerLogFont() {
  LOGFONT font;
  font.lfHeight = kSystemFontHeight;
  font.lfWeight = FW_BOLD;
  std::strcpy(font.lfFaceName, "System");
  return font;
}

void ChooseTickerFont(HWND mainWindow, TickerFontChoice fields) {
  const ChooseFontProc chooseFont = ChooseFontEntry();
  if (chooseFont == nullptr) {
    MessageBox(HWND(), "Fonts require Windows 3.1 or greater.", "Kestrane Telra Clock...", MB_OK);
    return;
  }
  char style[kStyleBufferSize] = {};
  CHOOSEFONT& request = fields.FontRequest;
  request = CHOOSEFONT{};
  request.lStructSize = kChooseFontStructSize;
  request.hwndOwner = mainWindow;
  request.lpLogFont = &fields.TickerLogFont;
  request.Flags = kChooseFlags;
  request.rgbColors = fields.TickerColor;
  request.lpszStyle = style;
  const BOOL chosen = chooseFont(&request);
  // The style buffer is this call's scratch; the record must not keep it.
  request.lpszStyle = nullptr;
  if (!chosen) return;
  if (fields.TickerFont) DeleteObject(fields.TickerFont);
  fields.TickerColor = request.rgbColors;
  fields.TickerFont = CreateFontIndirect(&fields.TickerLogFont);
  InvalidateRect(mainWindow, nullptr, TRUE);
}
