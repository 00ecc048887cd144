// WM_ACTIVATEAPP around the program's deactivation.
#include "platform/user/windows/program_activation.h"

#include "platform/kernel/machine_context.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

struct DeactivatedTag;
bool& Deactivated() { return kernel::MachineState<bool, DeactivatedTag>(); }

// By handle: a window may go while it hears the news.
void TellTopLevelWindows(bool active) {
  for (const HWND window : TopLevelWindows()) {
    if (LookUp(window) != nullptr) {
      SendMessage(window, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
    }
  }
}

}  // namespace

void DeactivateProgram() {
  if (Deactivated()) {
    return;
  }
  Deactivated() = true;
  Activate(nullptr, WA_INACTIVE);
  TellTopLevelWindows(false);
}

void ProgramActivating() {
  if (!Deactivated()) {
    return;
  }
  Deactivated() = false;
  TellTopLevelWindows(true);
}

}  // namespace user
