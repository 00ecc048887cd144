// The program tests' machine: resources, application and the run's values.
#include "testing/program/program_machine_test.h"

#include "core/clock_state.h"
#include "res/program_resources.h"
#include "ticker/ticker_values.h"

namespace telra_testing {

// Gives each test a machine at a fixed start time and translates client coordinates into the
// machine's screen input. Click and DoubleClick are built from Press and Release, which go through
// Mouse; all of it is only queued until a loop or Pump takes it.
ProgramMachineTest::ProgramMachineTest()
    : m_machine({.start = kernel::LocalDateTime{1993, 3, 5, 14, 7, 9, 0}}) {}

void ProgramMachineTest::SetUp() {
  res::RegisterProgramResources();
  m_application =
      std::make_unique<framework::Application>("Test Clock ", HINSTANCE(), SW_SHOWNORMAL);
  core::InitialiseClockState();
  core::UpdateClockState();
  // What every run starts with, as the main window's constructor does.
  ticker::ResetTickerValues();
}

// The application goes first, while m_machine and its window system still exist.
void ProgramMachineTest::TearDown() { m_application.reset(); }

void ProgramMachineTest::Mouse(host::InputKind kind, HWND window, int x, int y) {
  POINT point{x, y};
  // Converted when queued: with the client origin at (20, 30), (5, 5) becomes (25, 35), and a
  // window moved later is not followed.
  ClientToScreen(window, &point);
  m_machine.Mouse(kind, point.x, point.y);
}

void ProgramMachineTest::Click(HWND window, int x, int y) {
  Press(window, x, y);
  Release(window, x, y);
}

void ProgramMachineTest::DoubleClick(HWND window, int x, int y) {
  Click(window, x, y);
  Click(window, x, y);
}

void ProgramMachineTest::Press(HWND window, int x, int y) {
  Mouse(host::InputKind::MouseMove, window, x, y);
  Mouse(host::InputKind::ButtonDown, window, x, y);
}

void ProgramMachineTest::MoveTo(HWND window, int x, int y) {
  Mouse(host::InputKind::MouseMove, window, x, y);
}

// Queues no move, so a drag needs MoveTo first.
void ProgramMachineTest::Release(HWND window, int x, int y) {
  Mouse(host::InputKind::ButtonUp, window, x, y);
}

void ProgramMachineTest::AltKey(WORD virtualKey) {
  m_machine.Key(host::InputKind::KeyDown, VK_MENU);
  Key(virtualKey);
  m_machine.Key(host::InputKind::KeyUp, VK_MENU);
}

}  // namespace telra_testing
