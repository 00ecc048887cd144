// The request to the font chooser and what its answer changes.
#include "windows/ticker_font_choice.h"

#include "windows/font_chooser_entry.h"

namespace windows {

namespace {

constexpr DWORD kChooseFlags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
static_assert(kChooseFlags == 0x141);

// Room for any style name the chooser writes back.
constexpr std::size_t kStyleBufferSize = 64;

}  // namespace

void ChooseTickerFont(HWND mainWindow, TickerFont& tickerFont) {
  const ChooseFontProc chooseFont = ChooseFontEntry();
  if (chooseFont == nullptr) {
    MessageBox(HWND(), "Fonts require Windows 3.1 or greater.", "Kestrane Telra Clock...", MB_OK);
    return;
  }
  char style[kStyleBufferSize] = {};
  CHOOSEFONT& request = tickerFont.Request();
  request = CHOOSEFONT{};
  request.lStructSize = kChooseFontStructSize;
  request.hwndOwner = mainWindow;
  request.lpLogFont = &tickerFont.LogFont();
  request.Flags = kChooseFlags;
  request.rgbColors = tickerFont.Color();
  request.lpszStyle = style;
  const BOOL chosen = chooseFont(&request);
  // The style buffer is this call's scratch; the record must not keep it.
  request.lpszStyle = nullptr;
  if (!chosen) return;
  tickerFont.SetColor(request.rgbColors);
  tickerFont.SetFont(CreateFontIndirect(&tickerFont.LogFont()));
  InvalidateRect(mainWindow, nullptr, TRUE);
}

}  // namespace windows
