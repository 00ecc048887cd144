// The moment the X server has taken a shared-memory put's pixels. The
// server reads the shared pixels some time after the put is sent; pixels
// drawn before then would show in it, half of one frame and half of the
// next. Each put asks for the server's notice of its completion, and the
// wait here returns once the notice of the last put sent has come (or a
// limit has passed, so that a server that hangs cannot stop the program),
// taking the notices out of the queue so that nothing else is woken by them.
#pragma once

namespace host {

class PutCompletion {
 public:
  // `display` is Xlib's connection, with MIT-SHM.
  explicit PutCompletion(void* display);

  // A put that asks for its notice (XShmPutImage's send_event) is the next
  // request sent.
  void PutComing();
  // Returns once the server has taken every put sent so far, or the limit
  // has passed.
  void Await();

 private:
  void* m_display;
  int m_eventType;
  unsigned long m_lastSent = 0;  // the request number of the last put sent
  bool m_pending = false;
};

}  // namespace host
