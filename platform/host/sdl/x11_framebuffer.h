// The window's pixels in memory shared with the X server, put on the screen
// without waiting for the server. SDL's own window surface waits for a reply
// after every present so that the next frame cannot be drawn over pixels the
// server has yet to read; here a present only queues the copy. Pixels that
// change before the server has read them were marked changed, so the next
// present puts them again: at worst a frame shows part of the next one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/surface.h"

struct SDL_Window;

namespace host {

class X11Framebuffer {
 public:
  // None when the window is not on X11, the server cannot share memory with
  // this process (a remote display), or its pixels are not 0x00RRGGBB.
  static std::unique_ptr<X11Framebuffer> Open(SDL_Window* window, int width, int height);
  ~X11Framebuffer();
  X11Framebuffer(const X11Framebuffer&) = delete;
  X11Framebuffer& operator=(const X11Framebuffer&) = delete;

  // width * height pixels, rows side by side.
  std::uint32_t* Pixels() const;
  // Queues the rectangles' copy to the window and sends it off.
  void Put(const std::vector<PixelRect>& rects);

  struct Connection;

 private:
  explicit X11Framebuffer(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> m_connection;
};

}  // namespace host
