// The framebuffer shared with the X server, over MIT-SHM, or sent over the
// connection where the server cannot share it.
#include "platform/host/sdl/x11_framebuffer.h"

#include <optional>

#include "platform/host/sdl/x11_put_completion.h"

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
  std::vector<std::uint32_t> sent;  // the pixels when not shared
  XImage* image = nullptr;
  GC gc = nullptr;
  std::optional<PutCompletion> completion;  // of the shared puts

  bool Shared() const { return segment.shmaddr != nullptr; }

  ~Connection() {
    if (gc != nullptr) {
      XFreeGC(display, gc);
    }
    if (image != nullptr) {
      image->data = nullptr;  // the segment's or the vector's, not Xlib's to free
      XDestroyImage(image);
    }
    if (Shared()) {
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

// Attaches a segment of `bytes` that the server shares with this process.
bool AttachSegment(Display* display, std::size_t bytes, XShmSegmentInfo& segment) {
  if (XShmQueryExtension(display) != True) {
    return false;
  }
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) {
    return false;
  }
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return false;
  }
  segment.shmid = id;
  segment.shmaddr = static_cast<char*>(address);
  segment.readOnly = False;
  // A server that cannot reach the segment answers with an error.
  g_attachFailed = false;
  XSync(display, False);
  const auto previous = XSetErrorHandler(NoteAttachFailure);
  XShmAttach(display, &segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  // Freed by the system once both sides have let go.
  shmctl(id, IPC_RMID, nullptr);
  if (g_attachFailed) {
    shmdt(address);
    segment.shmaddr = nullptr;
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<X11Framebuffer> X11Framebuffer::Open(SDL_Window* window, int width, int height,
                                                     Transport transport) {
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
  if (XGetWindowAttributes(display, connection->window, &attributes) == 0 ||
      !DirectColour(attributes)) {
    return nullptr;
  }
  const auto w = static_cast<unsigned>(width);
  const auto h = static_cast<unsigned>(height);
  if (AttachSegment(display, std::size_t{w} * h * 4, connection->segment)) {
    connection->image = XShmCreateImage(display, attributes.visual, 24, ZPixmap,
                                        connection->segment.shmaddr, &connection->segment, w, h);
    connection->completion.emplace(display);
  } else if (transport == Transport::SharedOrSent) {
    connection->sent.resize(std::size_t{w} * h);
    connection->image =
        XCreateImage(display, attributes.visual, 24, ZPixmap, 0,
                     reinterpret_cast<char*>(connection->sent.data()), w, h, 32, width * 4);
  }
  if (connection->image == nullptr || connection->image->bits_per_pixel != 32 ||
      connection->image->bytes_per_line != width * 4) {
    return nullptr;
  }
  connection->gc = XCreateGC(display, connection->window, 0, nullptr);
  return std::unique_ptr<X11Framebuffer>(new X11Framebuffer(std::move(connection)));
}

std::uint32_t* X11Framebuffer::Pixels() const {
  return reinterpret_cast<std::uint32_t*>(m_connection->image->data);
}

void X11Framebuffer::PutTo(unsigned long window, PixelRect source, int x, int y) {
  Connection& c = *m_connection;
  const auto width = static_cast<unsigned>(source.right - source.left);
  const auto height = static_cast<unsigned>(source.bottom - source.top);
  if (c.Shared()) {
    c.completion->PutComing();
    XShmPutImage(c.display, window, c.gc, c.image, source.left, source.top, x, y, width, height,
                 True);
  } else {
    XPutImage(c.display, window, c.gc, c.image, source.left, source.top, x, y, width, height);
  }
}

void X11Framebuffer::Flush() {
  Connection& c = *m_connection;
  if (c.completion) {
    c.completion->Await();  // flushes first
  } else {
    XFlush(c.display);  // the pixels went with the requests
  }
}

void X11Framebuffer::Put(const std::vector<PixelRect>& rects) {
  for (const PixelRect& rect : rects) {
    PutTo(m_connection->window, rect, rect.left, rect.top);
  }
  Flush();
}

#else

struct X11Framebuffer::Connection {};

std::unique_ptr<X11Framebuffer> X11Framebuffer::Open(SDL_Window*, int, int, Transport) {
  return nullptr;
}
std::uint32_t* X11Framebuffer::Pixels() const { return nullptr; }
void X11Framebuffer::Put(const std::vector<PixelRect>&) {}
void X11Framebuffer::PutTo(unsigned long, PixelRect, int, int) {}
void X11Framebuffer::Flush() {}

#endif

X11Framebuffer::X11Framebuffer(std::unique_ptr<Connection> connection)
    : m_connection(std::move(connection)) {}

X11Framebuffer::~X11Framebuffer() = default;

}  // namespace host
