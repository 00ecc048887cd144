// Registers every resource of the program with the window system.
#include "res/program_resources.h"

#include "res/about_dialog_template.h"
#include "res/accelerators.h"
#include "res/setup_dialog_template.h"
#include "res/telra_icon.h"

namespace res {

void RegisterProgramResources() {
  RegisterTelraIcon();
  RegisterTelraAccelerators();
  RegisterSetupDialogTemplate();
  RegisterAboutDialogTemplate();
}

}  // namespace res
