// Whether the session is ending, with the machine's state.
#include "platform/user/windows/session_end.h"

#include "platform/kernel/machine_context.h"
#include "platform/user/windows/close_request.h"

namespace user {
namespace {

struct SessionState {
  bool ending = false;
};

}  // namespace

void EndSession() {
  kernel::MachineState<SessionState>().ending = true;
  RequestClose();
}

bool SessionIsEnding() { return kernel::MachineState<SessionState>().ending; }

}  // namespace user
