// The application object's two start-up operations.
#include "app/clock_app.h"

#include <memory>

#include "app/clock_tick.h"
#include "app/map_window.h"
#include "app/program_name.h"
#include "platform/kernel/machine.h"

namespace app {

namespace {
constexpr const char* kAcceleratorName = "Telra";
constexpr UINT kClockTimer = 1;
constexpr UINT kClockInterval = 1000;
}  // namespace

ClockApp::ClockApp(int showCommand)
    : Application(kProgramName, kernel::ProgramInstance(), showCommand) {}

void ClockApp::InitInstance() {
  Application::InitInstance();
  SetAccelerators(LoadAccelerators(Instance(), kAcceleratorName));
  // Without a window the system picks the timer's identifier; the result
  // is not needed, and without the timer the caption simply never changes.
  SetTimer(HWND(), kClockTimer, kClockInterval, ClockTick);
}

void ClockApp::InitMainWindow() {
  SetMainWindow(std::make_unique<MapWindow>(nullptr, kProgramName));
}

}  // namespace app
