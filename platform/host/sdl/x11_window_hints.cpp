// The size, function and state hints through Xlib.
#include "platform/host/sdl/x11_window_hints.h"

#ifdef TELRA_HAVE_X11

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

#include "platform/host/sdl/x11_properties.h"

namespace host {
namespace {

::Display* XDisplayOf(void* display) { return static_cast<::Display*>(display); }

// Motif's hints: which fields count, then the functions allowed and the
// decorations (none: the window draws its own frame).
constexpr long kMotifFunctions = 1L << 0;
constexpr long kMotifDecorations = 1L << 1;
constexpr long kMotifResize = 1L << 1;
constexpr long kMotifMove = 1L << 2;
constexpr long kMotifMinimize = 1L << 3;
constexpr long kMotifMaximize = 1L << 4;
constexpr long kMotifClose = 1L << 5;
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
constexpr long kFromApplication = 1;

std::vector<Atom> StateOf(::Display* display, Window window, Atom state) {
  const std::vector<unsigned long> atoms = WindowProperty32(display, window, state, XA_ATOM, 64);
  return std::vector<Atom>(atoms.begin(), atoms.end());
}

}  // namespace

X11WindowHints::X11WindowHints(void* display)
    : m_display(display),
      m_state(XInternAtom(XDisplayOf(display), "_NET_WM_STATE", False)),
      m_maximizedVert(XInternAtom(XDisplayOf(display), "_NET_WM_STATE_MAXIMIZED_VERT", False)),
      m_maximizedHorz(XInternAtom(XDisplayOf(display), "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
      m_motifHints(XInternAtom(XDisplayOf(display), "_MOTIF_WM_HINTS", False)) {}

void X11WindowHints::Set(unsigned long window, const ManagerHints& hints) const {
  ::Display* display = XDisplayOf(m_display);
  XSizeHints* size = XAllocSizeHints();
  long given = 0;
  XGetWMNormalHints(display, window, size, &given);
  size->flags |= PMinSize | PMaxSize;
  size->min_width = hints.minSize.width;
  size->min_height = hints.minSize.height;
  size->max_width = hints.maxSize.width;
  size->max_height = hints.maxSize.height;
  XSetWMNormalHints(display, window, size);
  XFree(size);
  long motif[5] = {kMotifFunctions | kMotifDecorations,
                   kMotifMove | kMotifClose | (hints.resize ? kMotifResize : 0) |
                       (hints.maximize ? kMotifMaximize : 0) |
                       (hints.minimize ? kMotifMinimize : 0),
                   0, 0, 0};
  XChangeProperty(display, window, m_motifHints, m_motifHints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(motif), 5);
}

void X11WindowHints::AskMaximized(unsigned long window, bool maximized, bool mapped) const {
  ::Display* display = XDisplayOf(m_display);
  if (mapped) {
    XEvent ask{};
    ask.xclient.type = ClientMessage;
    ask.xclient.window = window;
    ask.xclient.message_type = m_state;
    ask.xclient.format = 32;
    ask.xclient.data.l[0] = maximized ? kStateAdd : kStateRemove;
    ask.xclient.data.l[1] = static_cast<long>(m_maximizedVert);
    ask.xclient.data.l[2] = static_cast<long>(m_maximizedHorz);
    ask.xclient.data.l[3] = kFromApplication;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    return;
  }
  std::vector<Atom> atoms = StateOf(display, window, m_state);
  std::erase_if(atoms,
                [this](Atom atom) { return atom == m_maximizedVert || atom == m_maximizedHorz; });
  if (maximized) {
    atoms.push_back(m_maximizedVert);
    atoms.push_back(m_maximizedHorz);
  }
  XChangeProperty(display, window, m_state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
}

bool X11WindowHints::IsMaximized(unsigned long window) const {
  const std::vector<Atom> atoms = StateOf(XDisplayOf(m_display), window, m_state);
  const auto has = [&](Atom atom) {
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
  };
  return has(m_maximizedVert) && has(m_maximizedHorz);
}

}  // namespace host

#endif
