// The window system on an in-process headless host, for one test: a 640 x
// 480 screen, a manual clock, input pushed by the test, and helpers that
// dispatch what is due and let virtual time pass from timer to timer.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"

namespace user::testing {

class UserMachine {
 public:
  explicit UserMachine(std::uint32_t startMilliseconds = 1000)
      : m_host(kernel::LocalDateTime{2024, 1, 1, 12, 0, 0, 0}, 640, 480, startMilliseconds) {
    // A modal loop that waits with nothing queued would wait forever.
    m_host.SetFeeder(
        []() -> bool { throw std::runtime_error("a loop waited for input and none was queued"); });
    AttachHost(m_host);
  }
  ~UserMachine() { Shutdown(); }
  UserMachine(const UserMachine&) = delete;
  UserMachine& operator=(const UserMachine&) = delete;

  host::HeadlessHost& Host() { return m_host; }
  std::uint32_t Now() { return m_host.Clock().Milliseconds(); }

  // Dispatches everything that is due now, input included.
  void Pump() {
    MSG message;
    while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        continue;
      }
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }

  // Lets time pass, stopping at every timer deadline on the way.
  void RunFor(std::uint32_t milliseconds) {
    const std::uint32_t end = Now() + milliseconds;
    while (true) {
      Pump();
      const auto next = NextTimerDeadline();
      if (!next || static_cast<std::int32_t>(*next - end) > 0) {
        m_host.ManualClock().Advance(end - Now());
        Pump();
        return;
      }
      m_host.ManualClock().Advance(*next - Now());
    }
  }

  void Mouse(host::InputKind kind, int x, int y,
             host::MouseButton button = host::MouseButton::Left) {
    host::InputEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.button = button;
    m_host.Push(event);
  }
  void Click(int x, int y) {
    Mouse(host::InputKind::MouseMove, x, y);
    Mouse(host::InputKind::ButtonDown, x, y);
    Mouse(host::InputKind::ButtonUp, x, y);
  }
  void Key(host::InputKind kind, WORD key) {
    host::InputEvent event;
    event.kind = kind;
    event.virtualKey = key;
    m_host.Push(event);
  }
  void Press(WORD key) {
    Key(host::InputKind::KeyDown, key);
    Key(host::InputKind::KeyUp, key);
  }

  std::uint32_t Pixel(int x, int y) { return m_host.Screen().Pixel(x, y); }

 private:
  host::HeadlessHost m_host;
};

// A log of the messages a test window receives, for checking their order.
struct Received {
  HWND window;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
std::vector<Received>& Log();

// Registers a class whose procedure logs every message and then hands it
// to DefWindowProc; `style` gives the class style.
void RegisterLoggingClass(const char* name, UINT style = 0, int background = COLOR_WINDOW);
std::vector<UINT> MessagesOf(HWND window, std::initializer_list<UINT> kinds);

}  // namespace user::testing
