// Learning the window manager's frame. On X11 a manager that tells frames
// announces itself on the root window (_NET_SUPPORTING_WM_CHECK); only then
// is it worth waiting for the frame, so that a bare X server (Xvfb in tests)
// costs the start-up nothing.
#include "platform/host/sdl/window_frame.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef TELRA_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/host/sdl/x11_properties.h"
#endif

namespace host {
namespace {

// Managers answer within a few tens of milliseconds.
constexpr Uint32 kLongestWaitMilliseconds = 300;
constexpr Uint32 kPumpMilliseconds = 5;

bool ManagerTellsFrames(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
    return false;
  }
#ifdef TELRA_HAVE_X11
  if (info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
      return false;
    }
    return WindowProperty32(display, DefaultRootWindow(display), check, XA_WINDOW, 1).size() == 1;
  }
#endif
  // Other window systems give SDL the frame with the window, or never.
  return false;
}

WindowFrame FrameNow(SDL_Window* window) {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
    return {};
  }
  return frame;
}

}  // namespace

WindowFrame AwaitWindowFrame(SDL_Window* window) {
  WindowFrame frame = FrameNow(window);
  if (!frame.Empty() || !ManagerTellsFrames(window)) {
    return frame;
  }
  // SDL reads the frame while it handles the manager's property change, so
  // events are pumped (and left queued) until it has: a bounded wait, once,
  // at start-up.
  const Uint32 start = SDL_GetTicks();
  while (frame.Empty() && SDL_GetTicks() - start < kLongestWaitMilliseconds) {
    SDL_Delay(kPumpMilliseconds);
    SDL_PumpEvents();
    frame = FrameNow(window);
  }
  return frame;
}

}  // namespace host
