// Waiting for the window system's events on its connection itself. SDL's own
// timed wait pumps its queue several times over per wake-up (each a few
// socket reads); a clock that wakes 25 times a second for its ticker, most
// often with nothing arrived, only needs to know whether anything has.
#pragma once

#include <cstdint>

struct SDL_Window;

namespace host {

class EventWait {
 public:
  // Finds the connection behind the window; none on window systems other
  // than X11, where the host keeps to SDL's own wait.
  explicit EventWait(SDL_Window* window);

  bool Available() const { return m_descriptor >= 0; }
  // True when events may be waiting for SDL to pump: the connection's
  // library holds some already, the socket becomes readable within
  // `milliseconds` (0: only looks), or a signal (SIGTERM) broke the wait.
  bool Wait(std::int32_t milliseconds) const;

 private:
  void* m_display = nullptr;
  int m_descriptor = -1;
};

}  // namespace host
