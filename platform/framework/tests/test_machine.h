// The emulated machine for the framework's tests: the test machine
// attached for the length of one test. Whenever a message loop (the
// application's, a modal dialog's) waits with no input queued, time runs
// on, so timers fire as they would in real time; a loop that is still
// waiting after a minute of virtual time stops the test run with a message
// rather than hang.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "testing/machine.h"

namespace framework_test {

class MachineTest : public testing::Test {
 protected:
  MachineTest();

  // A key pressed and let go, taken when a loop next looks for input.
  void QueueKey(std::uint16_t virtualKey) { m_machine.Press(virtualKey); }

 private:
  telra_testing::Machine m_machine;
  std::uint32_t m_idleMilliseconds = 0;
};

}  // namespace framework_test
