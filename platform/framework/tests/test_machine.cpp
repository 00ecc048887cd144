// The framework tests' host and fixture.
#include "platform/framework/tests/test_machine.h"

#include <cstdio>
#include <cstdlib>

#include "platform/user/user.h"
#include "platform/user/window_system.h"

namespace framework_test {

TestHost::TestHost() : m_screen(640, 480) {}

std::optional<host::InputEvent> TestHost::WaitForInput(std::optional<std::uint32_t> deadline) {
  if (!m_input.empty()) {
    const host::InputEvent event = m_input.front();
    m_input.pop_front();
    return event;
  }
  if (!deadline) {
    // Nothing can ever arrive: a loop waiting here would wait forever.
    std::fputs("test host: a message loop waits with no input and no timer\n", stderr);
    std::abort();
  }
  AdvanceTo(*deadline);
  return std::nullopt;
}

void TestHost::AdvanceTo(std::uint32_t milliseconds) {
  if (milliseconds > m_clock.Milliseconds()) m_clock.Advance(milliseconds - m_clock.Milliseconds());
}

void TestHost::QueueKey(std::uint16_t virtualKey) {
  Queue({host::InputKind::KeyDown, 0, 0, host::MouseButton::Left, virtualKey, 0});
  Queue({host::InputKind::KeyUp, 0, 0, host::MouseButton::Left, virtualKey, 0});
}

void MachineTest::SetUp() { user::AttachHost(m_host); }

void MachineTest::TearDown() { user::Shutdown(); }

void MachineTest::Pump() {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

void MachineTest::Advance(std::uint32_t milliseconds) {
  const std::uint32_t end = m_host.Now() + milliseconds;
  Pump();
  while (true) {
    const std::optional<std::uint32_t> next = user::NextTimerDeadline();
    if (!next || *next > end) break;
    m_host.AdvanceTo(*next);
    Pump();
  }
  m_host.AdvanceTo(end);
  Pump();
}

}  // namespace framework_test
