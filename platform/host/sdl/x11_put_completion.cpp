// Waiting for MIT-SHM's completion notices.
#include "platform/host/sdl/x11_put_completion.h"

#include <algorithm>
#include <chrono>

#ifdef TELRA_HAVE_X11
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#endif

namespace host {

#ifdef TELRA_HAVE_X11

namespace {

// A local server takes a frame's puts within a millisecond or two.
constexpr std::chrono::milliseconds kLongestWait{250};

::Display* XDisplayOf(void* display) { return static_cast<::Display*>(display); }

struct Notices {
  int type;
  unsigned long latest;  // the request number of the latest put taken
};

Bool TakesNotice(::Display*, ::XEvent* event, XPointer notices) {
  auto* seen = reinterpret_cast<Notices*>(notices);
  if (event->type != seen->type) {
    return False;
  }
  seen->latest = std::max(seen->latest, event->xany.serial);
  return True;
}

}  // namespace

PutCompletion::PutCompletion(void* display)
    : m_display(display), m_eventType(XShmGetEventBase(XDisplayOf(display)) + ShmCompletion) {}

void PutCompletion::PutComing() {
  m_lastSent = NextRequest(XDisplayOf(m_display));
  m_pending = true;
}

void PutCompletion::Await() {
  if (!m_pending) {
    return;
  }
  ::Display* display = XDisplayOf(m_display);
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  Notices notices{m_eventType, 0};
  ::XEvent notice;
  for (;;) {
    // Reads what has come (flushing the puts first), without blocking.
    while (XCheckIfEvent(display, &notice, TakesNotice, reinterpret_cast<XPointer>(&notices))) {}
    if (notices.latest >= m_lastSent) {
      m_pending = false;
      return;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      // Whatever it is doing, the next frame is drawn; a late notice is
      // passed over as any unknown event.
      m_pending = false;
      return;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()) + 1);
  }
}

#endif

}  // namespace host
