// A machine for the dialog and control tests: a host with a 640 x 480
// screen and a manual clock whose input comes from a list of steps (mouse
// and key events, waits, and checks that run in the middle of a modal
// loop), with the window system attached and the control classes
// registered. Running out of steps while a loop still waits is a failure.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/host/host.h"
#include "platform/kernel/clock_source.h"
#include "platform/user/dialog_classes.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"

namespace user::testing {

struct Wait {
  std::uint32_t milliseconds = 0;
};
using Step = std::variant<host::InputEvent, Wait, std::function<void()>>;

class ScriptEnded : public std::runtime_error {
 public:
  ScriptEnded() : std::runtime_error("the steps ran out while a loop still waited") {}
};

class StepHost final : public host::Host {
 public:
  kernel::ClockSource& Clock() override { return m_clock; }
  host::Surface& Screen() override { return m_screen; }
  void SetTitle(const std::string&) override {}
  void SetIcon(int, int, const std::uint32_t*) override {}
  // As a host of native windows: the last list the window system gave, and
  // a work area that a test may set (the whole screen until then).
  void ShowWindows(const std::vector<host::TopLevelWindow>& windows) override {
    m_windows = windows;
  }
  host::PixelRect WorkArea() override { return m_workArea.value_or(Host::WorkArea()); }
  const std::vector<host::TopLevelWindow>& Windows() const { return m_windows; }
  void SetWorkArea(host::PixelRect area) { m_workArea = area; }

  std::optional<host::InputEvent> WaitForInput(std::optional<std::uint32_t> deadline) override {
    while (true) {
      const std::uint32_t now = m_clock.Milliseconds();
      if (m_waitUntil) {
        if (deadline && *deadline <= *m_waitUntil) {
          if (*deadline > now) m_clock.Advance(*deadline - now);
          return std::nullopt;
        }
        m_clock.Advance(*m_waitUntil - now);
        m_waitUntil.reset();
        continue;
      }
      if (m_steps.empty()) throw ScriptEnded();
      Step step = std::move(m_steps.front());
      m_steps.pop_front();
      if (auto* event = std::get_if<host::InputEvent>(&step)) return *event;
      if (auto* wait = std::get_if<Wait>(&step)) {
        m_waitUntil = now + wait->milliseconds;
        continue;
      }
      // Back to the loop after a check, so what it posted or changed is seen.
      std::get<std::function<void()>>(step)();
      return std::nullopt;
    }
  }

  // Made in place: moving a finished Step into the deque makes GCC 12 at
  // -O3 warn of an uninitialised std::function in the alternative not held.
  template <typename StepKind>
  void Add(StepKind&& step) {
    m_steps.emplace_back(std::forward<StepKind>(step));
  }
  // For a step that works out its events when it runs: they come next.
  void AddNext(std::vector<host::InputEvent> events) {
    for (auto it = events.rbegin(); it != events.rend(); ++it) m_steps.push_front(*it);
  }
  bool Finished() const { return m_steps.empty(); }

 private:
  kernel::ManualClockSource m_clock;
  host::Surface m_screen{640, 480};
  std::deque<Step> m_steps;
  std::optional<std::uint32_t> m_waitUntil;
  std::vector<host::TopLevelWindow> m_windows;
  std::optional<host::PixelRect> m_workArea;
};

inline host::InputEvent Mouse(host::InputKind kind, POINT at) {
  host::InputEvent event;
  event.kind = kind;
  event.x = at.x;
  event.y = at.y;
  return event;
}

inline host::InputEvent Key(host::InputKind kind, WORD virtualKey) {
  host::InputEvent event;
  event.kind = kind;
  event.virtualKey = virtualKey;
  return event;
}

// The window system on a StepHost, for one test.
class DialogMachine {
 public:
  // Records the texts drawn into windows, as automation does.
  DialogMachine() {
    RegisterControlClasses();
    AttachHost(m_host);
    gdi::RecordDrawnTexts(true);
  }
  ~DialogMachine() {
    gdi::RecordDrawnTexts(false);
    Shutdown();
  }
  DialogMachine(const DialogMachine&) = delete;
  DialogMachine& operator=(const DialogMachine&) = delete;

  StepHost& Host() { return m_host; }

  // Steps that find their target when they run, so they can aim at a
  // dialog that a modal loop has only just opened.
  void ClickAt(std::function<POINT()> where) {
    m_host.Add([this, where = std::move(where)] {
      const POINT at = where();
      m_host.AddNext({Mouse(host::InputKind::MouseMove, at), Mouse(host::InputKind::ButtonDown, at),
                      Mouse(host::InputKind::ButtonUp, at)});
    });
  }
  void PressAt(std::function<POINT()> where) {
    m_host.Add([this, where = std::move(where)] {
      const POINT at = where();
      m_host.AddNext(
          {Mouse(host::InputKind::MouseMove, at), Mouse(host::InputKind::ButtonDown, at)});
    });
  }
  void MoveTo(std::function<POINT()> where) {
    m_host.Add([this, where = std::move(where)] {
      m_host.AddNext({Mouse(host::InputKind::MouseMove, where())});
    });
  }
  void ReleaseAt(std::function<POINT()> where) {
    m_host.Add([this, where = std::move(where)] {
      const POINT at = where();
      m_host.AddNext({Mouse(host::InputKind::MouseMove, at), Mouse(host::InputKind::ButtonUp, at)});
    });
  }
  void KeyPress(WORD virtualKey) {
    m_host.Add(Key(host::InputKind::KeyDown, virtualKey));
    m_host.Add(Key(host::InputKind::KeyUp, virtualKey));
  }
  void ShiftKeyPress(WORD virtualKey) {
    m_host.Add(Key(host::InputKind::KeyDown, VK_SHIFT));
    KeyPress(virtualKey);
    m_host.Add(Key(host::InputKind::KeyUp, VK_SHIFT));
  }
  void Wait(std::uint32_t milliseconds) { m_host.Add(testing::Wait{milliseconds}); }
  void Then(std::function<void()> check) { m_host.Add(std::move(check)); }

 private:
  StepHost m_host;
};

// A shown overlapped window of a class registered on first use, for a
// dialog or message box to be owned by.
inline HWND MakeOwnerWindow(const char* className, WNDPROC procedure, const char* caption,
                            RECT rect) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = className;
  windowClass.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
  RegisterClass(&windowClass);
  return CreateWindow(className, caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect.left, rect.top,
                      rect.right - rect.left, rect.bottom - rect.top, HWND(), HMENU(), HINSTANCE(),
                      nullptr);
}

// A point inside a child of the active window, in screen pixels: `fx`, `fy`
// are where across and down its rectangle, 0 to 1.
inline POINT InControl(int id, double fx = 0.5, double fy = 0.5) {
  RECT rect;
  GetWindowRect(GetDlgItem(GetActiveWindow(), id), &rect);
  return POINT{rect.left + static_cast<int>((rect.right - rect.left - 1) * fx),
               rect.top + static_cast<int>((rect.bottom - rect.top - 1) * fy)};
}

// Offsets inside a control in its own pixels.
inline POINT AtPixel(int id, int x, int y) {
  RECT rect;
  GetWindowRect(GetDlgItem(GetActiveWindow(), id), &rect);
  return POINT{rect.left + x, rect.top + y};
}

}  // namespace user::testing
