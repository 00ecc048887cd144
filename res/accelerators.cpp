// The accelerator table "Telra": F1 gives command_id::kHelpKey (help). The older
// table also carried Alt+O, Alt+F and Alt+S for commands nothing answers;
// they are left out so those keys stay free for the system menu's mnemonics.
#include "res/accelerators.h"

#include "platform/user/resources.h"

namespace res {

void RegisterTelraAccelerators() {
  user::RegisterAccelerators("Telra", {ACCEL{FVIRTKEY | FNOINVERT, VK_F1, command_id::kHelpKey}});
}

}  // namespace res
