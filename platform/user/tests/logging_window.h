// A window class for the window system's tests that logs every message its
// windows receive, for checking their order.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/user/user.h"

namespace user::testing {

// A log of the messages a test window receives, for checking their order.
struct Received {
  HWND window;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
std::vector<Received>& Log();

// Registers a class whose procedure logs every message and then hands it
// to DefWindowProc; `style` gives the class style.
void RegisterLoggingClass(const char* name, UINT style = 0, int background = COLOR_WINDOW);
std::vector<UINT> MessagesOf(HWND window, std::initializer_list<UINT> kinds);

}  // namespace user::testing
