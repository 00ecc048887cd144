// The fixture for the tests of the program's pieces (the ticker, the
// secondary windows and the commands): the test machine at Friday 5 March
// 1993, 14:07:09, with the program's resources, an application object and
// the program's values as every run starts with them. Steps run one at a
// time whenever a modal loop (a dialog, a message box) waits for input;
// inside a step the test queues input or lets time pass.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/framework/application.h"
#include "testing/machine.h"

namespace telra_testing {

class ProgramMachineTest : public ::testing::Test {
 protected:
  ProgramMachineTest();
  void SetUp() override;
  void TearDown() override;

  // Handles every message that is waiting now, including due timers.
  static void Pump() { Machine::Pump(); }
  // Lets `milliseconds` of virtual time pass outside any modal loop.
  void Advance(std::uint32_t milliseconds) { m_machine.RunFor(milliseconds); }
  std::uint32_t Now() { return m_machine.Now(); }

  // A step for the next time a modal loop waits with nothing queued. A loop
  // that waits after the last step fails the test.
  void Then(std::function<void()> step) { m_machine.Then(std::move(step)); }
  // Input queued now, in client coordinates of `window`.
  void Click(HWND window, int x, int y);
  void DoubleClick(HWND window, int x, int y);
  void Press(HWND window, int x, int y);
  void MoveTo(HWND window, int x, int y);
  void Release(HWND window, int x, int y);
  void Key(WORD virtualKey) { m_machine.Press(virtualKey); }
  // The key with Alt held, as for a mnemonic.
  void AltKey(WORD virtualKey);
  // Lets time pass the next time a loop waits.
  void Wait(std::uint32_t milliseconds) { m_machine.Host().WaitFor(milliseconds); }

  Machine m_machine;
  std::unique_ptr<framework::Application> m_application;

 private:
  void Mouse(host::InputKind kind, HWND window, int x, int y);
};

}  // namespace telra_testing
