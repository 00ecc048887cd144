// The emulated machine for the framework's tests: the in-process headless
// host (a manual clock and a 640 x 480 screen) attached to the window
// system for the length of one test. Whenever a message loop (the
// application's, a modal dialog's) waits with no input queued, the host
// lets time run on, so timers fire as they would in real time; a loop that
// is still waiting after a minute of virtual time stops the test run with a
// message rather than hang.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/host/headless/headless_host.h"

namespace framework_test {

class MachineTest : public testing::Test {
 protected:
  MachineTest();
  void SetUp() override;
  void TearDown() override;

  // A key pressed and let go, taken when a loop next looks for input.
  void QueueKey(std::uint16_t virtualKey);

  host::HeadlessHost m_host;

 private:
  std::uint32_t m_idleMilliseconds = 0;
};

}  // namespace framework_test
