// Keeps a native window's maximised state (the window manager's) and its
// emulated window's in agreement without the two ever answering each other
// back and forth: the manager is asked only when the emulated side changes
// its state, and the manager's state is passed on only when it changes on
// its own, not while it is still on the way to what was asked.
#pragma once

#include <optional>

#include "platform/host/host.h"

namespace host {

class MaximizeSync {
 public:
  // The emulated window is (or is not) maximised now: the state to ask the
  // manager for, when it changed.
  std::optional<bool> Ask(bool zoomed);
  // The manager says the native window is (or is not) maximised: what the
  // emulated side is to do about it (WindowMaximized or WindowRestored),
  // if anything. A minimised window only takes note.
  std::optional<InputKind> Observe(bool maximized, bool zoomed, bool iconic);

 private:
  bool m_zoomed = false;        // as the emulated side last had it
  bool m_observed = false;      // as the manager last said
  std::optional<bool> m_asked;  // asked for, not yet seen
};

}  // namespace host
