// What the help engine shows beyond WinHelp's result, for tests and
// automation: the help window now open, if any.
#pragma once

#include "platform/help/help_window.h"

namespace help {

// The open help window, or null; valid until the window is destroyed.
HelpWindow* OpenHelpWindow();

}  // namespace help
