// The program's entry.
#include "app/clock_program.h"

#include "app/clock_app.h"
#include "app/settings_file.h"
#include "text/intl_loader.h"

namespace app {

int RunClockProgram(int showCommand) {
  text::LoadIntlSettings();
  ClockApp application(showCommand);
  const int code = application.Run();
  // A failed settings write is recorded only in the main window's destructor, so this call must
  // follow Run.
  TellIfSettingsNotSaved();
  return code;
}

}  // namespace app
