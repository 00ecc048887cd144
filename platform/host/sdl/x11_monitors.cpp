// RandR's monitors and notices through Xlib, SDL's displays without them.
#include "platform/host/sdl/x11_monitors.h"

#ifdef TELRA_HAVE_X11

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace host {
namespace {

::Display* XDisplayOf(void* display) { return static_cast<::Display*>(display); }

std::vector<Monitor> SdlDisplays() {
  std::vector<Monitor> monitors;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0) {
      monitors.push_back(
          Monitor{{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h}, i == 0});
    }
  }
  return monitors;
}

}  // namespace

X11Monitors::X11Monitors(void* display) : m_display(display) {
  ::Display* x = XDisplayOf(display);
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (XRRQueryExtension(x, &m_eventBase, &errorBase) == False ||
      XRRQueryVersion(x, &major, &minor) == 0) {
    m_eventBase = -1;
    return;
  }
  m_hasMonitors = major > 1 || (major == 1 && minor >= 5);
  // The notices of a screen go to every window that asks for them. Asked
  // on a window of our own, since SDL asks on the root window for its
  // displays and a client's request for a window replaces the one before.
  XSetWindowAttributes attributes{};
  m_listener = XCreateWindow(x, DefaultRootWindow(x), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                             0, &attributes);
  XRRSelectInput(x, m_listener,
                 RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
}

X11Monitors::~X11Monitors() {
  if (m_listener != 0) {
    XDestroyWindow(XDisplayOf(m_display), m_listener);
  }
}

std::vector<Monitor> X11Monitors::Read() const {
  if (!m_hasMonitors) {
    return SdlDisplays();
  }
  ::Display* x = XDisplayOf(m_display);
  int count = 0;
  XRRMonitorInfo* found = XRRGetMonitors(x, DefaultRootWindow(x), True, &count);
  std::vector<Monitor> monitors;
  for (int i = 0; i < count; ++i) {
    const XRRMonitorInfo& monitor = found[i];
    monitors.push_back(
        Monitor{{monitor.x, monitor.y, monitor.x + monitor.width, monitor.y + monitor.height},
                monitor.primary != 0});
  }
  if (found != nullptr) {
    XRRFreeMonitors(found);
  }
  return monitors.empty() ? SdlDisplays() : monitors;
}

bool X11Monitors::TakeNotice(const void* raw) const {
  if (m_eventBase < 0) {
    return false;
  }
  auto* event = static_cast<XEvent*>(const_cast<void*>(raw));
  if (event->type == m_eventBase + RRScreenChangeNotify) {
    XRRUpdateConfiguration(event);
    return true;
  }
  return event->type == m_eventBase + RRNotify;
}

}  // namespace host

#else

namespace host {

X11Monitors::X11Monitors(void* display) : m_display(display) {}
X11Monitors::~X11Monitors() = default;
std::vector<Monitor> X11Monitors::Read() const { return {}; }
bool X11Monitors::TakeNotice(const void*) const { return false; }

}  // namespace host

#endif
