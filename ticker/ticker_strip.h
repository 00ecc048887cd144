// The ticker strip: TickerText moving right to left along the top of the main
// window, drawn straight into the client area by each of three window timers,
// copies side by side so the line is always full. It stands still for a
// moment after the mouse moves and can be switched off from the system menu.
// The strip's state lives here; the text, font and colour belong to the main
// window and come in as arguments.
#pragma once

#include <cstdint>

#include "platform/user/user.h"
#include "res/command_ids.h"

namespace ticker {

struct TickerState {
  std::int32_t TickerX = 0;               // left edge of the first copy, client pixels
  std::uint16_t TickerStepPixels = 1;     // pixels per step, 1 to 20
  std::int16_t TickerBaseInterval = 120;  // ms; the timers run at a third, two and three thirds
  bool TickerPaused = false;              // standing still after mouse movement
  std::int32_t TickerPauseStamp = 0;      // GetCurrentTime at the last movement
  bool TickerOff = false;                 // switched off from the system menu
};

// The one ticker state of the run (in the ticker's record).
TickerState& TheTickerState();

// Seconds the strip stays still after the last mouse movement.
inline constexpr int TickerPauseSeconds = 1;

// The main window's timers that drive the strip; each message is one step.
inline constexpr UINT kTickerTimerIds[] = {1, 2, 3};

// Sets timers 1, 2 and 3 of the main window to t, 2t and 3t with t a third of
// TickerBaseInterval, replacing running ones. If timer 1 or 2 cannot be had,
// shows "No Timers Left" and ends the program with exit code 1.
void StartTickerTimers(HWND mainWindow);

// One step: unless paused or off, draws `text` (with `font`, or the DC's
// default font when it is 0, in `color` on the window colour) at TickerX and
// as many copies after it as reach past the right edge, then moves TickerX
// on by TickerStepPixels, back to 0 once a whole copy has gone by. While
// paused or off it only ends a pause that is over, and draws nothing.
void DrawTickerStep(HWND mainWindow, HFONT font, COLORREF color, const char* text);

// command_id::kTicker: off covers the strip at once through a repaint of the map;
// on resumes at the next step from where it stopped. Keeps the check mark
// of that item in the main window's system menu.
void ToggleTicker(HWND mainWindow);

// Mouse movement over the main window: hold the strip still from now.
void PauseTicker();

}  // namespace ticker
