// Closing a window while modal loops run. The host's close request (the
// real window's close button, the end of the user's session, a signal)
// ends every loop; a window's own Close (Alt+F4, its system menu, the
// window manager's close of it) ends the loops of the boxes and dialogs it
// owns, with whatever runs inside them. Each loop ends as its Cancel or
// Escape would end it, and once the last has gone the window is closed as
// its system menu's Close closes it, so the program keeps what it saves
// on closing.
#pragma once

#include "platform/user/user.h"

namespace user {

// Closes the main window now, or once the modal loops running have ended.
void RequestClose();

// For a Close of `window`: when boxes or dialogs that it owns (directly or
// through its owned windows) are running their loops, ends those loops and
// everything inside them, posts the Close again for when they have gone,
// and returns true. False when none runs: the window closes now.
bool CloseAfterOwnedLoops(HWND window);

// True while a close waits for the innermost modal loop to end: the loop
// that sees it ends itself.
bool CloseIsPending();

// Held by a modal loop while it runs, with the window it runs for (the
// dialog, or the window whose menu or frame it tracks); the last loop a
// close waits for delivers it.
class ModalLoopScope {
 public:
  explicit ModalLoopScope(HWND window);
  ~ModalLoopScope();
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

}  // namespace user
