// The pointer's active grab, its cursor and its hand-on of a press.
#include "platform/host/sdl/x11_pointer_hold.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host/cursor_pictures.h"

#ifdef TELRA_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace host {

#ifdef TELRA_HAVE_X11

namespace {

constexpr unsigned int kPointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

::Display* XDisplayOf(void* display) { return static_cast<::Display*>(display); }

// One bit a pixel, rows padded to bytes, the lowest bit first: X's bitmaps.
std::vector<char> Bits(const CursorPicture& picture, bool (*set)(std::uint32_t)) {
  const int stride = (picture.width + 7) / 8;
  std::vector<char> bits(static_cast<std::size_t>(stride) * picture.height, 0);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (set(picture.pixels[static_cast<std::size_t>(y) * picture.width + x])) {
        bits[static_cast<std::size_t>(y) * stride + x / 8] =
            static_cast<char>(bits[static_cast<std::size_t>(y) * stride + x / 8] | (1 << (x % 8)));
      }
    }
  }
  return bits;
}

bool IsOpaque(std::uint32_t pixel) { return (pixel >> 24) != 0; }
bool IsBlack(std::uint32_t pixel) { return IsOpaque(pixel) && (pixel & 0xFFFFFF) == 0; }

}  // namespace

X11PointerHold::X11PointerHold(void* display, int scale)
    : m_display(display), m_scale(scale), m_window(DefaultRootWindow(XDisplayOf(display))) {}

X11PointerHold::~X11PointerHold() {
  ::Display* x = XDisplayOf(m_display);
  if (m_held) {
    XUngrabPointer(x, CurrentTime);
  }
  for (const auto& [shape, cursor] : m_cursors) {
    XFreeCursor(x, cursor);
  }
}

unsigned long X11PointerHold::CursorOf(const std::string& shape) {
  const auto found = m_cursors.find(shape);
  if (found != m_cursors.end()) {
    return found->second;
  }
  ::Display* x = XDisplayOf(m_display);
  const CursorPicture picture = Scaled(CursorPictureOf(shape), m_scale);
  const auto width = static_cast<unsigned>(picture.width);
  const auto height = static_cast<unsigned>(picture.height);
  const std::vector<char> black = Bits(picture, IsBlack);
  const std::vector<char> opaque = Bits(picture, IsOpaque);
  const Pixmap source = XCreateBitmapFromData(x, m_window, black.data(), width, height);
  const Pixmap mask = XCreateBitmapFromData(x, m_window, opaque.data(), width, height);
  XColor foreground{};  // black where the source is set
  XColor background{};
  background.red = background.green = background.blue = 0xFFFF;
  const Cursor cursor =
      XCreatePixmapCursor(x, source, mask, &foreground, &background,
                          static_cast<unsigned>(picture.hotX), static_cast<unsigned>(picture.hotY));
  XFreePixmap(x, source);
  XFreePixmap(x, mask);
  m_cursors.emplace(shape, cursor);
  return cursor;
}

void X11PointerHold::Grab() {
  ::Display* x = XDisplayOf(m_display);
  // Synchronous: frozen until let go; each button event freezes it again.
  m_held = XGrabPointer(x, m_window, False, kPointerEvents, GrabModeSync, GrabModeAsync, None,
                        CursorOf(m_shape), CurrentTime) == GrabSuccess;
  if (m_held) {
    XAllowEvents(x, SyncPointer, CurrentTime);
  }
  XFlush(x);
}

void X11PointerHold::Hold(bool hold) {
  if (hold && !m_held) {
    Grab();
  } else if (!hold && m_held) {
    XUngrabPointer(XDisplayOf(m_display), CurrentTime);
    XFlush(XDisplayOf(m_display));
    m_held = false;
  }
}

void X11PointerHold::Retake() {
  if (m_held) {
    Grab();
  }
}

void X11PointerHold::Show(const std::string& shape) {
  if (shape == m_shape) {
    return;
  }
  m_shape = shape;
  if (m_held) {
    XChangeActivePointerGrab(XDisplayOf(m_display), kPointerEvents, CursorOf(shape), CurrentTime);
    XFlush(XDisplayOf(m_display));
  }
}

void X11PointerHold::ButtonRead(bool handOn) {
  if (!m_held) {
    return;
  }
  // Replaying the press releases the grab and delivers the press anew, as
  // though the grab had never been.
  XAllowEvents(XDisplayOf(m_display), handOn ? ReplayPointer : SyncPointer, CurrentTime);
  XFlush(XDisplayOf(m_display));
  m_held = !handOn;
}

#else

X11PointerHold::X11PointerHold(void* display, int scale) : m_display(display), m_scale(scale) {}
X11PointerHold::~X11PointerHold() = default;
void X11PointerHold::Hold(bool) {}
void X11PointerHold::Retake() {}
void X11PointerHold::Show(const std::string&) {}
void X11PointerHold::ButtonRead(bool) {}

#endif

}  // namespace host
