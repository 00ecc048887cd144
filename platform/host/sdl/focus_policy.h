// Who moves the keyboard focus between the program's native windows and
// the rest of the desktop, so that the program and the window manager never
// pass it back and forth. The manager gives the focus (a click, its
// switcher, another program's window); the host tells the window system,
// and never answers with a focus request of its own, even when the window
// system keeps another window active (a window that waits for its dialog
// hands the activation to the dialog). The host asks the manager for the
// focus only when the window system activates a window by itself (a dialog
// opens, a box ends and its owner comes back). When the focus has left
// every window of the program, the program is to be deactivated.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/host.h"

namespace host {

class FocusPolicy {
 public:
  // The manager gave the focus to `window` (a TopLevelWindow::id). True
  // when the window system is to hear of it as the window's activation.
  bool FocusCame(std::uint32_t window);
  // A window of the program lost the focus; another may have it yet.
  void FocusWent();
  // Everything that had arrived has been read. True when the focus left
  // the program meanwhile: the window system is to hear of that.
  bool Settle();
  // The event handed to the window system (none: its wait ran out). What
  // it shows next is its answer to that event.
  void Handed(const std::optional<InputEvent>& event);
  // The window system's active window as it is shown now (0: none). The
  // window to ask the manager to focus, if any.
  std::optional<std::uint32_t> Shown(std::uint32_t active);
  // The window of ours the manager focused last; 0: none.
  std::uint32_t Focused() const { return m_focused; }

 private:
  std::uint32_t m_focused = 0;
  std::uint32_t m_active = 0;  // the window system's, as last shown
  bool m_leaving = false;
  bool m_answering = false;  // the window system is answering the manager
};

}  // namespace host
