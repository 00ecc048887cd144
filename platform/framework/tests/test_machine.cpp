// The framework tests' machine: time that runs on while a loop waits.
#include "platform/framework/tests/test_machine.h"

#include <cstdio>
#include <cstdlib>

namespace framework_test {
namespace {

constexpr std::uint32_t kIdleStep = 100;
constexpr std::uint32_t kIdleLimit = 60000;

}  // namespace

MachineTest::MachineTest() {
  m_machine.WhenOutOfSteps([this] {
    m_idleMilliseconds += kIdleStep;
    if (m_idleMilliseconds > kIdleLimit) {
      std::fputs("framework test: a message loop is still waiting after a minute\n", stderr);
      std::abort();
    }
    m_machine.Host().WaitFor(kIdleStep);
  });
}

}  // namespace framework_test
