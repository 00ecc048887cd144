// The tests' machine: host, resources, application and the step feeder.
#include "ticker/tests/support/program_machine.h"

#include <cstdio>
#include <cstdlib>

#include "core/clock_state.h"
#include "platform/gdi/screen.h"
#include "platform/user/window_system.h"
#include "res/program_resources.h"
#include "ticker/ticker_speed.h"
#include "ticker/ticker_strip.h"

namespace program_test {
namespace {

// Runs a test on a headless host whose virtual clock starts at a fixed date and time. SetUp
// attaches the host and resets the global clock and ticker state, and TearDown shuts the window
// system down. Time moves through Advance, which dispatches the timer messages itself, or through
// Wait inside a modal loop. The host calls Feed for the next step queued with Then, and the input
// helpers push their events into the same host.
kernel::LocalDateTime StartTime() {
  kernel::LocalDateTime time;
  time.year = 1993;
  time.month = 3;
  time.day = 5;
  time.hour = 14;
  time.minute = 7;
  time.second = 9;
  return time;
}

}  // namespace

ProgramMachineTest::ProgramMachineTest() : m_host(StartTime(), 640, 480) {}

void ProgramMachineTest::SetUp() {
  m_host.SetFeeder([this] { return Feed(); });
  user::AttachHost(m_host);
  // The ticker's tests read what it drew, as automation's print text does.
  gdi::RecordDrawnTexts(true);
  RegisterProgramResources();
  m_application =
      std::make_unique<framework::Application>("Test Clock ", HINSTANCE(), SW_SHOWNORMAL);
  core::InitialiseClockState();
  core::UpdateClockState();
  // What every run starts with.
  TheTickerState() = TickerState{};
  // Set after the record is replaced, because the position is kept in that record.
  SpeedPosition() = kDefaultSpeedPosition;
}

void ProgramMachineTest::TearDown() {
  m_application.reset();
  gdi::RecordDrawnTexts(false);
  user::Shutdown();
}

void ProgramMachineTest::Pump() {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

void ProgramMachineTest::Advance(std::uint32_t milliseconds) {
  const std::uint32_t end = Now() + milliseconds;
  // Handles timers already due first, since a deadline in the past would make the unsigned *next -
  // Now() below wrap to a huge advance.
  Pump();
  while (true) {
    const std::optional<std::uint32_t> next = user::NextTimerDeadline();
    // The signed difference stays right when the millisecond counter wraps: a deadline of
    // 0xFFFFFFFE against an end of 5 gives -7, still due. A timer due exactly at the end runs too.
    if (!next || static_cast<std::int32_t>(*next - end) > 0) break;
    m_host.ManualClock().Advance(*next - Now());
    Pump();
  }
  m_host.ManualClock().Advance(end - Now());
  Pump();
}

std::uint32_t ProgramMachineTest::Now() { return m_host.ManualClock().Milliseconds(); }

void ProgramMachineTest::Then(std::function<void()> step) { m_steps.push_back(std::move(step)); }

bool ProgramMachineTest::Feed() {
  if (m_steps.empty()) {
    std::fputs("program test: a modal loop waits after the last step\n", stderr);
    // Ends the process, because a failed expectation would leave the modal loop waiting for input
    // that never comes.
    std::abort();
  }
  // Taken off the queue before it runs, so that a step may itself call Then.
  const std::function<void()> step = std::move(m_steps.front());
  m_steps.pop_front();
  step();
  return true;
}

void ProgramMachineTest::PushMouse(host::InputKind kind, HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  m_host.Push({kind, point.x, point.y, host::MouseButton::Left, 0, 0});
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
  PushMouse(host::InputKind::MouseMove, window, x, y);
  PushMouse(host::InputKind::ButtonDown, window, x, y);
}

void ProgramMachineTest::MoveTo(HWND window, int x, int y) {
  PushMouse(host::InputKind::MouseMove, window, x, y);
}

void ProgramMachineTest::Release(HWND window, int x, int y) {
  PushMouse(host::InputKind::ButtonUp, window, x, y);
}

void ProgramMachineTest::Key(WORD virtualKey) {
  m_host.Push({host::InputKind::KeyDown, 0, 0, host::MouseButton::Left, virtualKey, 0});
  m_host.Push({host::InputKind::KeyUp, 0, 0, host::MouseButton::Left, virtualKey, 0});
}

void ProgramMachineTest::AltKey(WORD virtualKey) {
  m_host.Push({host::InputKind::KeyDown, 0, 0, host::MouseButton::Left, VK_MENU, 0});
  Key(virtualKey);
  m_host.Push({host::InputKind::KeyUp, 0, 0, host::MouseButton::Left, VK_MENU, 0});
}

void ProgramMachineTest::Wait(std::uint32_t milliseconds) { m_host.WaitFor(milliseconds); }

}  // namespace program_test
