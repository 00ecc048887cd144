// The host's close request (the real window's close button, the end of the
// user's session) while modal loops run: each loop ends as its Cancel or
// Escape would end it, and once the last has gone the main window is
// closed as its system menu's Close closes it, so the program keeps what
// it saves on closing.
#pragma once

namespace user {

// Closes the main window now, or once the modal loops running have ended.
void RequestClose();

// True while a close request waits for the modal loops to end: each loop
// that sees it ends itself.
bool CloseIsPending();

// Held by a modal loop while it runs; the last one to go delivers the
// pending close.
class ModalLoopScope {
 public:
  ModalLoopScope();
  ~ModalLoopScope();
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

}  // namespace user
