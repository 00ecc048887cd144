// The notices SDL waits for, put in the queue ahead of it.
#include "platform/host/sdl/x11_map_waits.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef TELRA_HAVE_X11
#include <X11/Xlib.h>
#include <poll.h>
#endif

namespace host {

#ifdef TELRA_HAVE_X11

namespace {

// A manager maps a window within a few milliseconds; one that takes longer
// than this is taken to be hanging.
constexpr int kLongestMapWait = 500;

enum class Presence { Gone, Unmapped, Mapped, NotX11 };

struct XWindow {
  ::Display* display = nullptr;
  ::Window window = 0;
};

XWindow XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return {};
  }
  return {info.info.x11.display, info.info.x11.window};
}

// One round trip: any notice the server sent before it is in the queue by
// the time this returns.
Presence PresenceOf(const XWindow& x) {
  if (x.display == nullptr) {
    return Presence::NotX11;
  }
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x.display, x.window, &attributes) == 0) {
    return Presence::Gone;  // the error itself is passed over (x11_failures)
  }
  return attributes.map_state == IsUnmapped ? Presence::Unmapped : Presence::Mapped;
}

// As the server reports it to a client that selected the window's structure.
void PutNotice(const XWindow& x, int type) {
  ::XEvent notice{};
  if (type == MapNotify) {
    notice.xmap = {MapNotify, 0, False, x.display, x.window, x.window, False};
  } else {
    notice.xunmap = {UnmapNotify, 0, False, x.display, x.window, x.window, False};
  }
  XPutBackEvent(x.display, &notice);
}

struct Sought {
  ::Window window;
  bool seen;
};

// Looks without taking: the notice stays in its place in the queue.
Bool NotesMap(::Display*, ::XEvent* event, XPointer sought) {
  auto* wanted = reinterpret_cast<Sought*>(sought);
  if (event->type == MapNotify && event->xmap.window == wanted->window) {
    wanted->seen = true;
  }
  return False;
}

// Asks for the window's map, which the manager carries out, and waits for
// it within a limit. Mapped by then, SDL sees it mapped and does not wait;
// otherwise SDL asks again and finds the notice put in for it, and the
// manager's map, whenever it comes, is an event as any other.
void MapAwaitingManager(const XWindow& x) {
  XMapRaised(x.display, x.window);
  Sought sought{x.window, false};
  const Uint32 start = SDL_GetTicks();
  ::XEvent unused;
  for (;;) {
    XCheckIfEvent(x.display, &unused, NotesMap, reinterpret_cast<XPointer>(&sought));
    const auto waited = static_cast<int>(SDL_GetTicks() - start);
    if (sought.seen || waited >= kLongestMapWait) {
      break;
    }
    pollfd connection{ConnectionNumber(x.display), POLLIN, 0};
    poll(&connection, 1, kLongestMapWait - waited);
  }
  if (!sought.seen) {
    PutNotice(x, MapNotify);
  }
}

// SDL's show, or its restore of an icon, which maps the window again.
bool MapWithoutWaiting(SDL_Window* window, void (*sdlCall)(SDL_Window*)) {
  const XWindow x = XWindowOf(window);
  const Presence presence = PresenceOf(x);
  if (presence == Presence::Gone) {
    return false;
  }
  if (presence == Presence::Unmapped) {
    MapAwaitingManager(x);
  }
  sdlCall(window);
  return true;
}

}  // namespace

bool ShowWithoutWaiting(SDL_Window* window) { return MapWithoutWaiting(window, SDL_ShowWindow); }

bool RestoreWithoutWaiting(SDL_Window* window) {
  return MapWithoutWaiting(window, SDL_RestoreWindow);
}

bool HideWithoutWaiting(SDL_Window* window) {
  const XWindow x = XWindowOf(window);
  const Presence presence = PresenceOf(x);
  if (presence == Presence::Gone) {
    return false;
  }
  // A mapped window's unmap is the server's own doing, even if someone
  // destroys the window meanwhile. An unmapped one is an icon, which SDL
  // would leave with the manager: it is withdrawn here, and sends no notice.
  if (presence == Presence::Unmapped) {
    XWithdrawWindow(x.display, x.window, DefaultScreen(x.display));
    PutNotice(x, UnmapNotify);
  }
  SDL_HideWindow(window);
  return true;
}

void DestroyWithoutWaiting(SDL_Window* window) {
  const XWindow x = XWindowOf(window);
  const Presence presence = PresenceOf(x);
  if (presence == Presence::Gone || presence == Presence::Unmapped) {
    PutNotice(x, UnmapNotify);
  }
  SDL_DestroyWindow(window);
}

bool IsGone(SDL_Window* window) { return PresenceOf(XWindowOf(window)) == Presence::Gone; }

#else

bool ShowWithoutWaiting(SDL_Window* window) {
  SDL_ShowWindow(window);
  return true;
}

bool RestoreWithoutWaiting(SDL_Window* window) {
  SDL_RestoreWindow(window);
  return true;
}

bool HideWithoutWaiting(SDL_Window* window) {
  SDL_HideWindow(window);
  return true;
}

void DestroyWithoutWaiting(SDL_Window* window) { SDL_DestroyWindow(window); }

bool IsGone(SDL_Window*) { return false; }

#endif

}  // namespace host
