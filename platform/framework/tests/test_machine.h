// The emulated machine for the framework's tests: a host with a manual
// clock and a 640 x 480 screen, attached to the window system for the
// length of one test. Waiting for input moves the clock straight to the next
// timer, so message loops (the application's, a modal dialog's) run through
// virtual time without sleeping. A loop that waits with no timer pending
// could never end: the host fails the test instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "platform/host/host.h"
#include "platform/kernel/clock_source.h"

namespace framework_test {

class TestHost final : public host::Host {
 public:
  TestHost();

  kernel::ClockSource& Clock() override { return m_clock; }
  host::Surface& Screen() override { return m_screen; }
  std::optional<host::InputEvent> WaitForInput(std::optional<std::uint32_t> deadline) override;
  void SetTitle(const std::string& title) override { m_title = title; }
  void SetIcon(int, int, const std::uint32_t*) override {}

  // Input that the next waits hand out, one event each.
  void Queue(host::InputEvent event) { m_input.push_back(event); }
  void QueueKey(std::uint16_t virtualKey);
  std::uint32_t Now() const { return m_clock.Milliseconds(); }
  // Moves the clock forward to `milliseconds` (never back).
  void AdvanceTo(std::uint32_t milliseconds);

 private:
  kernel::ManualClockSource m_clock;
  host::Surface m_screen;
  std::deque<host::InputEvent> m_input;
  std::string m_title;
};

// Attaches a fresh host to the window system for each test.
class MachineTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Handles every message that is waiting now (including due timers),
  // without letting time pass.
  static void Pump();
  // Lets `milliseconds` of virtual time pass, handling what falls due.
  void Advance(std::uint32_t milliseconds);

  TestHost m_host;
};

}  // namespace framework_test
