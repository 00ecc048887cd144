// What the window manager hears of a native window beyond SDL's calls: the
// size range its user may give it (WM_NORMAL_HINTS), what else the manager
// may let the user do with a window it does not decorate (Motif's function
// hints, which the managers turn into their allowed actions), and the
// maximised state (_NET_WM_STATE), asked for and read back.
#pragma once

#include "platform/host/sdl/manager_hints.h"

namespace host {

class X11WindowHints {
 public:
  // `display` is the Xlib display, not owned.
  explicit X11WindowHints(void* display);

  void Set(unsigned long window, const ManagerHints& hints) const;
  // A mapped window's state is asked of the manager; before its map the
  // window says it itself.
  void AskMaximized(unsigned long window, bool maximized, bool mapped) const;
  bool IsMaximized(unsigned long window) const;
  // True for the property that holds the state.
  bool IsStateProperty(unsigned long atom) const { return atom == m_state; }

 private:
  void* m_display;
  unsigned long m_state;
  unsigned long m_maximizedVert;
  unsigned long m_maximizedHorz;
  unsigned long m_motifHints;
};

}  // namespace host
