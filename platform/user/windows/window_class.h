// Registered window classes: the procedure, styles, icon, cursor and
// background brush that windows of a class share. Names match without
// regard to case, as Windows compares them.
#pragma once

#include <memory>
#include <string>

#include "platform/user/user.h"

namespace user {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC procedure = nullptr;
  int classExtra = 0;
  int windowExtra = 0;
  HINSTANCE instance;
  HICON icon;
  HCURSOR cursor;
  HBRUSH background;  // a brush, or a system colour index plus one
  std::string menuName;
};

// Shared with the windows of the class, so an unregistered class stays
// valid for the windows that still use it.
std::shared_ptr<const WindowClass> FindWindowClass(LPCSTR name);

// The brush behind a class background: a real brush, or the system colour
// brush the COLOR_x + 1 convention names. Null for none.
HBRUSH BackgroundBrush(const WindowClass& windowClass);

// Registers a class of the window system's own popups (the menu, the
// Alt+Tab box): no cursor or background of their own, the screen beneath
// saved while they show.
void RegisterSystemPopupClass(LPCSTR name, WNDPROC procedure);

}  // namespace user
