// The wait on the X11 connection's socket.
#include "platform/host/sdl/event_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#ifdef TELRA_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace host {

EventWait::EventWait(SDL_Window* window) {
#ifdef TELRA_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    m_display = info.info.x11.display;
    m_descriptor = ConnectionNumber(info.info.x11.display);
  }
#else
  static_cast<void>(window);
#endif
}

bool EventWait::Wait(std::int32_t milliseconds) const {
#ifdef TELRA_HAVE_X11
  // Replies read by an earlier request (the present's sync) may have
  // brought events along into Xlib's queue, where the socket no longer
  // shows them.
  if (XEventsQueued(static_cast<Display*>(m_display), QueuedAlready) > 0) {
    return true;
  }
#endif
  pollfd connection{m_descriptor, POLLIN, 0};
  // 0: time out; otherwise readable, or interrupted (a signal SDL turns
  // into its quit event when pumped).
  return poll(&connection, 1, milliseconds) != 0;
}

}  // namespace host
