// The monitors of the X screen: RandR's monitors (every output's, and those
// a user set up by hand on one output), or where the server has no RandR
// 1.5, SDL's displays; and RandR's notice that they may have changed (an
// output plugged or unplugged, the screen resized).
#pragma once

#include <vector>

#include "platform/host/host.h"

namespace host {

class X11Monitors {
 public:
  // `display` is the Xlib display, not owned. Asks RandR for its notices.
  explicit X11Monitors(void* display);
  ~X11Monitors();
  X11Monitors(const X11Monitors&) = delete;
  X11Monitors& operator=(const X11Monitors&) = delete;

  // In display pixels; none when neither RandR nor SDL knows any.
  std::vector<Monitor> Read() const;
  // True for a notice of RandR's, which it has then taken in.
  bool TakeNotice(const void* event) const;

 private:
  void* m_display;
  unsigned long m_listener = 0;  // the window that hears RandR's notices
  int m_eventBase = -1;          // RandR's first event number; -1: no RandR
  bool m_hasMonitors = false;    // RandR 1.5 or later
};

}  // namespace host
