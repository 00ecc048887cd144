// The emulated machine for one test or benchmark: the in-process headless
// host (a manual clock, a screen in memory, queued input) attached to the
// window system while the object lives. Nothing sleeps: time passes only
// when the test lets it. The texts drawn into windows are recorded, as
// automation records them.
//
// Input pushed now (Click, Key, Press) is taken when a loop next looks for
// input. Steps are for modal loops that the test cannot return from: each
// step runs, in order, when a loop waits with no input queued and no wait
// pending; a step may queue input, let time pass or check what it sees. A
// loop that waits after the last step throws, unless the test has said
// what to do then (WhenOutOfSteps).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

#include "platform/host/headless/headless_host.h"
#include "platform/user/user.h"

namespace telra_testing {

struct MachineSetup {
  kernel::LocalDateTime start{2024, 1, 1, 12, 0, 0, 0};
  std::uint32_t startMilliseconds = 0;
  int width = 640;
  int height = 480;
};

class Machine {
 public:
  explicit Machine(const MachineSetup& setup = {});
  // Shuts the window system down: windows, classes, timers and GDI objects go.
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  host::HeadlessHost& Host() { return m_host; }
  std::uint32_t Now() { return m_host.ManualClock().Milliseconds(); }
  std::uint32_t Pixel(int x, int y) { return m_host.Screen().Pixel(x, y); }

  // Dispatches everything that is due now, input included.
  static void Pump();
  // Lets time pass outside any modal loop, stopping at every timer
  // deadline on the way so each timer runs at its time.
  void RunFor(std::uint32_t milliseconds);

  // Input queued now, in screen coordinates.
  void Mouse(host::InputKind kind, int x, int y);
  void Click(int x, int y);
  // One move, then two presses and releases where it ended.
  void DoubleClick(int x, int y);
  void Key(host::InputKind kind, WORD virtualKey);
  // The key pressed and let go.
  void Press(WORD virtualKey);
  // The real window's close button.
  void RequestClose();
  // The user's session ending (a signal, a logout).
  void EndSession();

  // Steps.
  void Then(std::function<void()> step);
  // Steps that find their target when they run, so they can aim at a
  // dialog that a modal loop has only just opened.
  void ClickAt(std::function<POINT()> where);
  void PressAt(std::function<POINT()> where);
  void MoveTo(std::function<POINT()> where);
  void ReleaseAt(std::function<POINT()> where);
  // The key's press and its release, a step each.
  void KeyPress(WORD virtualKey);
  // The key's press with Shift or Alt held, as for a mnemonic.
  void ShiftKeyPress(WORD virtualKey);
  void AltKeyPress(WORD virtualKey);
  // Letters, digits and blanks typed a key each (Shift for a capital).
  void Type(std::string_view text);
  // A step that queues `event`, as the host's native side would send it.
  void Send(const host::InputEvent& event);
  // A step that lets `milliseconds` pass, timers running on the way.
  void Wait(std::uint32_t milliseconds);
  bool Finished() const { return m_steps.empty(); }
  // What a loop that waits after the last step does instead of throwing:
  // a generator of input (the soak), or time let run (timers the test waits for).
  void WhenOutOfSteps(std::function<void()> act) { m_outOfSteps = std::move(act); }

 private:
  void HeldKeyPress(WORD held, WORD virtualKey);
  bool Feed();

  host::HeadlessHost m_host;
  std::deque<std::function<void()>> m_steps;
  std::function<void()> m_outOfSteps;
};

}  // namespace telra_testing
