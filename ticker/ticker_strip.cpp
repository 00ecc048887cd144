// The ticker strip's timers, step, switch and pause.
#include "ticker/ticker_strip.h"

#include <cstring>

#include "platform/framework/exit_program.h"

namespace ticker {

namespace {

constexpr int kTickerTop = 1;
constexpr int kExitNoTimers = 1;

[[noreturn]] void NoTimersLeft(HWND mainWindow) {
  MessageBox(mainWindow, "No Timers Left", "Error", MB_OK);
  framework::ExitProgram(kExitNoTimers);
}

// The drawing call takes device coordinates of 16 bits.
void DrawCopy(HDC dc, std::int32_t x, const RECT& client, const char* text, UINT length) {
  ExtTextOut(dc, static_cast<std::int16_t>(x), kTickerTop, ETO_CLIPPED, &client, text, length,
             nullptr);
}

}  // namespace

void StartTickerTimers(HWND mainWindow) {
  const UINT third = static_cast<UINT>(TheTickerState().TickerBaseInterval / 3);
  if (SetTimer(mainWindow, kTickerTimerIds[0], third, nullptr) == 0) NoTimersLeft(mainWindow);
  if (SetTimer(mainWindow, kTickerTimerIds[1], static_cast<UINT>(2 * third), nullptr) == 0) {
    NoTimersLeft(mainWindow);
  }
  // The strip runs on the other two if the third cannot be had.
  SetTimer(mainWindow, kTickerTimerIds[2], static_cast<UINT>(3 * third), nullptr);
}

void DrawTickerStep(HWND mainWindow, HFONT font, COLORREF color, const char* text) {
  TickerState& state = TheTickerState();
  if (state.TickerPaused || state.TickerOff) {
    // Signed comparison on the wrapping millisecond counter.
    const auto now = static_cast<std::int32_t>(GetCurrentTime());
    const auto end = static_cast<std::int32_t>(static_cast<std::uint32_t>(state.TickerPauseStamp) +
                                               TickerPauseSeconds * 1000u);
    if (end < now) state.TickerPaused = false;
    return;
  }
  RECT client;
  GetClientRect(mainWindow, &client);
  const HDC dc = GetDC(mainWindow);
  const HGDIOBJ previousFont = font ? SelectObject(dc, font) : HGDIOBJ();
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  SetTextColor(dc, color);
  const auto length = static_cast<UINT>(std::strlen(text));
  const std::int32_t width = LOWORD(GetTextExtent(dc, text, length));
  DrawCopy(dc, state.TickerX, client, text, length);
  // A text of no width (a font whose blank is empty) has nothing to repeat:
  // the strip shows the one copy, and TickerX falls back to 0 every step.
  if (width > 0) {
    for (std::int32_t x = state.TickerX + width; x < client.right; x += width) {
      DrawCopy(dc, x, client, text, length);
    }
  }
  state.TickerX -= state.TickerStepPixels;
  if (state.TickerX + width < 0) state.TickerX = 0;
  if (previousFont) SelectObject(dc, previousFont);
  ReleaseDC(mainWindow, dc);
}

void ToggleTicker(HWND mainWindow) {
  TickerState& state = TheTickerState();
  const HMENU menu = GetSystemMenu(mainWindow, FALSE);
  if (state.TickerOff) {
    state.TickerOff = false;
    CheckMenuItem(menu, command_id::kTicker, MF_CHECKED);
    return;
  }
  state.TickerOff = true;
  CheckMenuItem(menu, command_id::kTicker, MF_UNCHECKED);
  // The map's painting covers the strip.
  InvalidateRect(mainWindow, nullptr, FALSE);
}

void PauseTicker() {
  TickerState& state = TheTickerState();
  state.TickerPaused = true;
  state.TickerPauseStamp = static_cast<std::int32_t>(GetCurrentTime());
}

}  // namespace ticker
