// The running modal loops, outermost first, and the closes waiting for
// some of them to end.
#include "platform/user/windows/close_request.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kernel/machine_context.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

struct CloseState {
  std::vector<HWND> loops;  // each running loop's window, outermost first
  // The loops from this depth inward end; the closes come once they have.
  std::optional<std::size_t> endFrom;
  std::vector<HWND> closes;  // null: the main window, whichever it is then
};

CloseState& State() { return kernel::MachineState<CloseState>(); }

// Posted, so it comes once every loop that was dispatching has returned;
// the window is enabled again by then.
void DeliverClose(HWND window) {
  if (!window) {
    window = MainWindow();
  }
  if (IsWindow(window)) {
    PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

void EndLoopsFrom(std::size_t depth, HWND closeAfter) {
  CloseState& state = State();
  state.endFrom = std::min(state.endFrom.value_or(depth), depth);
  if (std::find(state.closes.begin(), state.closes.end(), closeAfter) == state.closes.end()) {
    state.closes.push_back(closeAfter);
  }
  // The innermost loop may be waiting for input: wake it, so it sees the close.
  PostMessage(HWND(), WM_NULL, 0, 0);
}

}  // namespace

void RequestClose() {
  if (State().loops.empty()) {
    DeliverClose(HWND());
    return;
  }
  // With the main window gone (a box the program shows as it ends) the
  // loops still end: the wake-up is a message of no window.
  EndLoopsFrom(0, HWND());
}

bool CloseAfterOwnedLoops(HWND window) {
  const Window* owner = LookUp(window);
  const std::vector<HWND>& loops = State().loops;
  const auto owned = std::find_if(loops.begin(), loops.end(), [owner](HWND loop) {
    const Window* running = LookUp(loop);
    return owner != nullptr && running != nullptr && IsOwnedBy(*running, *owner);
  });
  if (owned == loops.end()) {
    return false;
  }
  EndLoopsFrom(static_cast<std::size_t>(owned - loops.begin()), window);
  return true;
}

bool CloseIsPending() {
  const CloseState& state = State();
  return state.endFrom && state.loops.size() > *state.endFrom;
}

ModalLoopScope::ModalLoopScope(HWND window) { State().loops.push_back(window); }

ModalLoopScope::~ModalLoopScope() {
  CloseState& state = State();
  state.loops.pop_back();
  if (state.endFrom && state.loops.size() <= *state.endFrom) {
    state.endFrom.reset();
    for (const HWND window : std::exchange(state.closes, {})) {
      DeliverClose(window);
    }
  }
}

}  // namespace user
