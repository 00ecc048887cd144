// The X error and IO-error handlers of the SDL devices.
#include "platform/host/sdl/x11_failures.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <iostream>

#ifdef TELRA_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace host {
namespace {

std::function<void()>& DisplayLostAction() {
  static std::function<void()> action;
  return action;
}

#ifdef TELRA_HAVE_X11

// Errors about windows that went away under us; anything else is reported.
int PassOverVanishedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable ||
      error->error_code == BadMatch) {
    return 0;
  }
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::cerr << "telra: X error: " << text << " (request " << static_cast<int>(error->request_code)
            << ")\n";
  return 0;
}

// Xlib ends the process when this returns, so it never does.
int DisplayLost(Display*) {
  std::cerr << "telra: the X server went away; saving the settings and ending\n";
  if (DisplayLostAction()) {
    DisplayLostAction()();
  }
  _exit(0);
}

#endif

}  // namespace

void SetDisplayLostAction(std::function<void()> action) { DisplayLostAction() = std::move(action); }

void HoldUpOnX11(SDL_Window* window) {
#ifdef TELRA_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    XSetErrorHandler(PassOverVanishedWindows);
    XSetIOErrorHandler(DisplayLost);
  }
#else
  static_cast<void>(window);
#endif
}

}  // namespace host
