// The test machine's pumping, virtual time and steps.
#include "testing/machine.h"

#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/gdi/screen.h"
#include "platform/user/window_system.h"

namespace telra_testing {

// Drives a headless host for a test in two ways. Input calls push events to the host at once,
// while step calls queue closures that Feed runs one at a time, when the host asks for input.
// Outside modal loops, Pump dispatches what is ready and RunFor moves the manual clock between
// timer deadlines, pumping at each.
Machine::Machine(const MachineSetup& setup)
    : m_host(setup.start, setup.width, setup.height, setup.startMilliseconds) {
  // The feeder keeps `this`, which stays valid because a Machine can be neither copied nor moved.
  m_host.SetFeeder([this] { return Feed(); });
  user::AttachHost(m_host);
  // Tests read what was drawn into windows, as automation's print text does;
  // the machine's reset at the end switches the record off again.
  gdi::RecordDrawnTexts(true);
}

// Runs before the members are destroyed, so m_host still exists while the window system shuts
// down.
Machine::~Machine() { user::Shutdown(); }

void Machine::Pump() {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    // PeekMessage returns WM_QUIT like any other message; dropping it lets the messages behind it
    // still be dispatched.
    if (message.message == WM_QUIT) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

void Machine::RunFor(std::uint32_t milliseconds) {
  const std::uint32_t end = Now() + milliseconds;
  Pump();
  while (true) {
    const std::optional<std::uint32_t> next = user::NextTimerDeadline();
    // The signed difference keeps the order right when the 32-bit clock wraps: with end 0x10 and a
    // deadline of 0xFFFFFFF0 it is -32, so that timer still runs. A deadline equal to end runs
    // too.
    if (!next || static_cast<std::int32_t>(*next - end) > 0) break;
    m_host.ManualClock().Advance(*next - Now());
    Pump();
  }
  m_host.ManualClock().Advance(end - Now());
  Pump();
}

void Machine::Mouse(host::InputKind kind, int x, int y) {
  host::InputEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  m_host.Push(event);
}

void Machine::Click(int x, int y) {
  Mouse(host::InputKind::MouseMove, x, y);
  Mouse(host::InputKind::ButtonDown, x, y);
  Mouse(host::InputKind::ButtonUp, x, y);
}

void Machine::DoubleClick(int x, int y) {
  Click(x, y);
  Mouse(host::InputKind::ButtonDown, x, y);
  Mouse(host::InputKind::ButtonUp, x, y);
}

void Machine::Key(host::InputKind kind, WORD virtualKey) {
  host::InputEvent event;
  event.kind = kind;
  event.virtualKey = virtualKey;
  m_host.Push(event);
}

void Machine::Press(WORD virtualKey) {
  Key(host::InputKind::KeyDown, virtualKey);
  Key(host::InputKind::KeyUp, virtualKey);
}

void Machine::RequestClose() {
  host::InputEvent event;
  event.kind = host::InputKind::CloseRequest;
  m_host.Push(event);
}

void Machine::EndSession() {
  host::InputEvent event;
  event.kind = host::InputKind::SessionEnd;
  m_host.Push(event);
}

void Machine::Then(std::function<void()> step) { m_steps.push_back(std::move(step)); }

void Machine::ClickAt(std::function<POINT()> where) {
  Then([this, where = std::move(where)] {
    const POINT at = where();
    Click(at.x, at.y);
  });
}

void Machine::PressAt(std::function<POINT()> where) {
  Then([this, where = std::move(where)] {
    const POINT at = where();
    Mouse(host::InputKind::MouseMove, at.x, at.y);
    Mouse(host::InputKind::ButtonDown, at.x, at.y);
  });
}

void Machine::MoveTo(std::function<POINT()> where) {
  Then([this, where = std::move(where)] {
    const POINT at = where();
    Mouse(host::InputKind::MouseMove, at.x, at.y);
  });
}

void Machine::ReleaseAt(std::function<POINT()> where) {
  Then([this, where = std::move(where)] {
    const POINT at = where();
    Mouse(host::InputKind::MouseMove, at.x, at.y);
    Mouse(host::InputKind::ButtonUp, at.x, at.y);
  });
}

void Machine::KeyPress(WORD virtualKey) {
  // With separate steps, the loop takes the press and waits again before the release is queued.
  Then([this, virtualKey] { Key(host::InputKind::KeyDown, virtualKey); });
  Then([this, virtualKey] { Key(host::InputKind::KeyUp, virtualKey); });
}

void Machine::ShiftKeyPress(WORD virtualKey) { HeldKeyPress(VK_SHIFT, virtualKey); }

void Machine::AltKeyPress(WORD virtualKey) { HeldKeyPress(VK_MENU, virtualKey); }

void Machine::Type(std::string_view text) {
  for (const char c : text) {
    // Virtual-key codes of letters are their capitals' ASCII codes, so "Tb" queues Shift down, T
    // down, T up, Shift up, B down, B up. The unsigned char cast keeps negative chars out of
    // toupper, where they are undefined.
    const auto key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(c)));
    if (std::isupper(static_cast<unsigned char>(c))) {
      ShiftKeyPress(key);
    } else {
      KeyPress(key);
    }
  }
}

void Machine::HeldKeyPress(WORD held, WORD virtualKey) {
  Then([this, held] { Key(host::InputKind::KeyDown, held); });
  KeyPress(virtualKey);
  Then([this, held] { Key(host::InputKind::KeyUp, held); });
}

void Machine::Send(const host::InputEvent& event) {
  Then([this, event] { m_host.Push(event); });
}

void Machine::Wait(std::uint32_t milliseconds) {
  Then([this, milliseconds] { m_host.WaitFor(milliseconds); });
}

bool Machine::Feed() {
  if (!m_steps.empty()) {
    const std::function<void()> step = std::move(m_steps.front());
    // The step leaves the queue before it runs, because it may open a loop that calls Feed again,
    // which must find the next step and not this one.
    m_steps.pop_front();
    step();
    return true;
  }
  if (!m_outOfSteps) throw std::runtime_error("a loop waited for input after the last step");
  m_outOfSteps();
  return true;
}

}  // namespace telra_testing
