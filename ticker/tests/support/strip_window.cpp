// The stand-in main window of the ticker's tests.
#include "ticker/tests/support/strip_window.h"

#include "platform/user/user.h"
#include "ticker/ticker_strip.h"

namespace program_test {

// Creates a popup that starts the ticker timers in SetupWindow and answers each timer message by
// noting it and running one ticker step; the destructor stops the timers.
StripWindow::StripWindow(int width, int height) : Window(nullptr, "Strip") {
  Attributes().style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  Attributes().x = 0;
  Attributes().y = 0;
  Attributes().width = width;
  Attributes().height = height;
}

StripWindow::~StripWindow() {
  for (const UINT id : ticker::kTickerTimerIds) KillTimer(HWnd(), id);
}

void StripWindow::SetupWindow() {
  Window::SetupWindow();
  // The main window's set-up appends the item and starts with it checked.
  const HMENU menu = GetSystemMenu(HWnd(), FALSE);
  AppendMenu(menu, MF_STRING, command_id::kTicker, "&Ticker");
  CheckMenuItem(menu, command_id::kTicker, MF_CHECKED);
  ticker::StartTickerTimers(HWnd());
}

framework::ResponseTable StripWindow::Responses() const {
  static const framework::Response kTable[] = {framework::OnMessage(WM_TIMER, &StripWindow::Timer)};
  return kTable;
}

void StripWindow::Timer(framework::Message& message) {
  // Noted before the step and whatever it draws, so tests also see the ticks at which a pause or
  // the switch keeps the strip still.
  ticks.push_back({message.wParam, GetCurrentTime()});
  ticker::DrawTickerStep(HWnd(), font, color, text.c_str());
}

}  // namespace program_test
