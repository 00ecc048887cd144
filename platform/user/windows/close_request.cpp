// Ending the modal loops for the host's close request, then closing the
// main window.
#include "platform/user/windows/close_request.h"

#include "platform/kernel/machine_context.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"

namespace user {
namespace {

struct CloseState {
  int modalLoops = 0;
  bool pending = false;
};

CloseState& State() { return kernel::MachineState<CloseState>(); }

// Posted, so it comes once every loop that was dispatching has returned;
// the main window is enabled again by then.
void CloseMainWindow() {
  if (const HWND main = MainWindow()) {
    PostMessage(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

}  // namespace

void RequestClose() {
  if (State().modalLoops == 0) {
    CloseMainWindow();
    return;
  }
  State().pending = true;
  // The innermost loop may be waiting for input: wake it, so it sees the
  // request. With the main window gone (a box the program shows as it
  // ends) the wake is a message of no window, and the box still ends.
  PostMessage(MainWindow(), WM_NULL, 0, 0);
}

bool CloseIsPending() { return State().pending; }

ModalLoopScope::ModalLoopScope() { ++State().modalLoops; }

ModalLoopScope::~ModalLoopScope() {
  CloseState& state = State();
  if (--state.modalLoops == 0 && state.pending) {
    state.pending = false;
    CloseMainWindow();
  }
}

}  // namespace user
