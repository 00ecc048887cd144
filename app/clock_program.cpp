// The program's entry.
#include "app/clock_program.h"

#include "app/clock_app.h"
#include "text/intl_loader.h"

namespace app {

// Loads the international settings first, since the clock ticks compare and format texts with
// them.
int RunClockProgram(int showCommand) {
  text::LoadIntlSettings();
  ClockApp application(showCommand);
  return application.Run();
}

}  // namespace app
