// Pixels in memory shared with the X server, put into windows. The server
// reads shared pixels some time after a put is sent, so a flush returns
// only once it has taken them (x11_put_completion): what is drawn after a
// flush never shows in the puts before it, and each put shows the pixels
// of one moment. Where the server cannot share memory (a remote display),
// the seamless device may ask for the same image sent over the connection
// instead.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/surface.h"

struct SDL_Window;

namespace host {

class X11Framebuffer {
 public:
  enum class Transport { SharedOnly, SharedOrSent };
  // Pixels for `window` and the other windows on its display. None when the
  // window is not on X11, its pixels are not 0x00RRGGBB, or the server
  // cannot share memory with this process and only shared memory will do.
  static std::unique_ptr<X11Framebuffer> Open(SDL_Window* window, int width, int height,
                                              Transport transport = Transport::SharedOnly);
  ~X11Framebuffer();
  X11Framebuffer(const X11Framebuffer&) = delete;
  X11Framebuffer& operator=(const X11Framebuffer&) = delete;

  // width * height pixels, rows side by side.
  std::uint32_t* Pixels() const;
  // Puts the rectangles into the window, then flushes.
  void Put(const std::vector<PixelRect>& rects);
  // Queues the copy of `source` to (x, y) of another X window; Flush sends it.
  void PutTo(unsigned long window, PixelRect source, int x, int y);
  // Sends what was queued and returns once the server has taken the pixels
  // (or a limit passed): they may be drawn over again from then on.
  void Flush();

  struct Connection;

 private:
  explicit X11Framebuffer(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> m_connection;
};

}  // namespace host
