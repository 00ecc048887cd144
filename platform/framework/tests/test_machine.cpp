// The framework tests' fixture on the headless host.
#include "platform/framework/tests/test_machine.h"

#include <cstdio>
#include <cstdlib>

#include "platform/user/window_system.h"

namespace framework_test {
namespace {

constexpr std::uint32_t kIdleStep = 100;
constexpr std::uint32_t kIdleLimit = 60000;

}  // namespace

MachineTest::MachineTest() : m_host(kernel::LocalDateTime{2024, 1, 1, 12, 0, 0, 0}, 640, 480) {
  m_host.SetFeeder([this] {
    m_idleMilliseconds += kIdleStep;
    if (m_idleMilliseconds > kIdleLimit) {
      std::fputs("framework test: a message loop is still waiting after a minute\n", stderr);
      std::abort();
    }
    m_host.WaitFor(kIdleStep);
    return true;
  });
}

void MachineTest::SetUp() { user::AttachHost(m_host); }

void MachineTest::TearDown() { user::Shutdown(); }

void MachineTest::QueueKey(std::uint16_t virtualKey) {
  host::InputEvent event;
  event.virtualKey = virtualKey;
  event.kind = host::InputKind::KeyDown;
  m_host.Push(event);
  event.kind = host::InputKind::KeyUp;
  m_host.Push(event);
}

}  // namespace framework_test
