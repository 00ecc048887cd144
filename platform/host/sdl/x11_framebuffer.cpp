// The shared-memory framebuffer of the window, over MIT-SHM.
#include "platform/host/sdl/x11_framebuffer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef TELRA_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace host {

#ifdef TELRA_HAVE_X11

struct X11Framebuffer::Connection {
  Display* display = nullptr;
  Window window = 0;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  GC gc = nullptr;

  ~Connection() {
    if (gc != nullptr) {
      XFreeGC(display, gc);
    }
    if (image != nullptr) {
      image->data = nullptr;  // the segment's, not Xlib's to free
      XDestroyImage(image);
    }
    if (segment.shmaddr != nullptr) {
      XShmDetach(display, &segment);
      XSync(display, False);
      shmdt(segment.shmaddr);
    }
  }
};

namespace {

bool g_attachFailed = false;

int NoteAttachFailure(Display*, XErrorEvent*) {
  g_attachFailed = true;
  return 0;
}

bool DirectColour(const XWindowAttributes& attributes) {
  const Visual* visual = attributes.visual;
  return attributes.depth == 24 && visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 &&
         visual->blue_mask == 0xFF;
}

}  // namespace

std::unique_ptr<X11Framebuffer> X11Framebuffer::Open(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (width <= 0 || height <= 0 || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  auto connection = std::make_unique<Connection>();
  connection->display = info.info.x11.display;
  connection->window = info.info.x11.window;
  Display* display = connection->display;
  XWindowAttributes attributes;
  if (XShmQueryExtension(display) != True ||
      XGetWindowAttributes(display, connection->window, &attributes) == 0 ||
      !DirectColour(attributes)) {
    return nullptr;
  }
  const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) {
    return nullptr;
  }
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return nullptr;
  }
  connection->segment.shmid = id;
  connection->segment.shmaddr = static_cast<char*>(address);
  connection->segment.readOnly = False;
  // A server that cannot reach the segment answers with an error.
  g_attachFailed = false;
  XSync(display, False);
  const auto previous = XSetErrorHandler(NoteAttachFailure);
  XShmAttach(display, &connection->segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  // Freed by the system once both sides have let go.
  shmctl(id, IPC_RMID, nullptr);
  if (g_attachFailed) {
    shmdt(address);
    connection->segment.shmaddr = nullptr;
    return nullptr;
  }
  connection->image =
      XShmCreateImage(display, attributes.visual, 24, ZPixmap, connection->segment.shmaddr,
                      &connection->segment, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
  if (connection->image == nullptr || connection->image->bits_per_pixel != 32 ||
      connection->image->bytes_per_line != width * 4) {
    return nullptr;
  }
  connection->gc = XCreateGC(display, connection->window, 0, nullptr);
  return std::unique_ptr<X11Framebuffer>(new X11Framebuffer(std::move(connection)));
}

std::uint32_t* X11Framebuffer::Pixels() const {
  return reinterpret_cast<std::uint32_t*>(m_connection->segment.shmaddr);
}

void X11Framebuffer::Put(const std::vector<PixelRect>& rects) {
  Connection& c = *m_connection;
  for (const PixelRect& rect : rects) {
    const auto width = static_cast<unsigned>(rect.right - rect.left);
    const auto height = static_cast<unsigned>(rect.bottom - rect.top);
    XShmPutImage(c.display, c.window, c.gc, c.image, rect.left, rect.top, rect.left, rect.top,
                 width, height, False);
  }
  XFlush(c.display);
}

#else

struct X11Framebuffer::Connection {};

std::unique_ptr<X11Framebuffer> X11Framebuffer::Open(SDL_Window*, int, int) { return nullptr; }
std::uint32_t* X11Framebuffer::Pixels() const { return nullptr; }
void X11Framebuffer::Put(const std::vector<PixelRect>&) {}

#endif

X11Framebuffer::X11Framebuffer(std::unique_ptr<Connection> connection)
    : m_connection(std::move(connection)) {}

X11Framebuffer::~X11Framebuffer() = default;

}  // namespace host
