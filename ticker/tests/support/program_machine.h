// The emulated machine for the ticker's and the command modules' tests: the
// headless host on a virtual clock (Friday 5 March 1993, 14:07:09), the
// program's resources, an application object, and steps that a modal loop
// (a dialog, a message box) runs one at a time whenever it waits for input.
// Nothing sleeps: waiting moves the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "platform/framework/application.h"
#include "platform/host/headless/headless_host.h"

namespace program_test {

class ProgramMachineTest : public testing::Test {
 protected:
  ProgramMachineTest();
  void SetUp() override;
  void TearDown() override;

  // Handles every message that is waiting now, including due timers.
  static void Pump();
  // Lets `milliseconds` of virtual time pass outside any modal loop.
  void Advance(std::uint32_t milliseconds);
  std::uint32_t Now();

  // A step for the next time a modal loop waits with nothing queued: it may
  // queue input (Click, Key) or let time pass (Wait). A loop that waits
  // after the last step fails the test.
  void Then(std::function<void()> step);
  void Click(HWND window, int x, int y);  // client coordinates of window
  void DoubleClick(HWND window, int x, int y);
  void Press(HWND window, int x, int y);
  void MoveTo(HWND window, int x, int y);
  void Release(HWND window, int x, int y);
  void Key(WORD virtualKey);
  // The key with Alt held, as for a mnemonic.
  void AltKey(WORD virtualKey);
  void Wait(std::uint32_t milliseconds);

  host::HeadlessHost m_host;
  std::unique_ptr<framework::Application> m_application;

 private:
  void PushMouse(host::InputKind kind, HWND window, int x, int y);
  bool Feed();

  std::deque<std::function<void()>> m_steps;
};

}  // namespace program_test
