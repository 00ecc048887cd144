// A strip of pixels in memory shared with the X server, as the floor
// programs put it into their window at every wake-up: made once, each put
// only queues the copy. Header-only: each program is built on its own.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstddef>

struct SharedStrip {
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  GC gc = nullptr;
};

// False when the X server shares no memory with this program.
inline bool OpenSharedStrip(Display* display, Window window, int width, int height,
                            SharedStrip& strip) {
  Visual* visual = DefaultVisual(display, DefaultScreen(display));
  strip.image = XShmCreateImage(display, visual, 24, ZPixmap, nullptr, &strip.segment,
                                static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (strip.image == nullptr) return false;
  const auto bytes = static_cast<std::size_t>(strip.image->bytes_per_line) * height;
  strip.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (strip.segment.shmid < 0) return false;
  strip.segment.shmaddr = strip.image->data =
      static_cast<char*>(shmat(strip.segment.shmid, nullptr, 0));
  strip.segment.readOnly = False;
  if (XShmAttach(display, &strip.segment) == 0) return false;
  XSync(display, False);
  shmctl(strip.segment.shmid, IPC_RMID, nullptr);
  strip.gc = XCreateGC(display, window, 0, nullptr);
  return true;
}
