// The Host: what the emulated machine needs from the world outside it. A
// clock, a screen to present, input events, the title and icon of the real
// window, and, for a host that shows each top-level window natively, the
// list of those windows and the native side's changes to them as input.
// Implementations: the SDL devices (seamless and one-window) and the
// headless host of the tests and automation scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/surface.h"
#include "platform/host/top_level_window.h"
#include "platform/kernel/clock_source.h"

namespace host {

enum class MouseButton { Left, Right, Middle };

// Keys as the window system's virtual-key codes (VK_ values of Windows).
enum class InputKind {
  MouseMove,
  ButtonDown,
  ButtonUp,
  KeyDown,
  KeyUp,
  Character,
  CloseRequest,     // of `window`; 0: of the machine (its main window)
  WindowMoved,      // the native window was moved or sized to x, y, width, height
  WindowActivated,  // the user brought the native window to the front
  WindowMinimized,
  WindowRestored,
  Deactivated,  // the program lost the focus to another program
  KeysTaken,    // another client (the window manager's own binding) took the keyboard
  SessionEnd,   // the user's session ends (a signal, a logout): no one is left to answer
};

struct InputEvent {
  InputKind kind = InputKind::MouseMove;
  int x = 0;  // screen pixels, for mouse events and WindowMoved
  int y = 0;
  MouseButton button = MouseButton::Left;
  std::uint16_t virtualKey = 0;  // KeyDown, KeyUp
  std::uint8_t character = 0;    // Character: a Windows-1252 byte
  std::uint32_t window = 0;      // TopLevelWindow::id, for the window events
  int width = 0;                 // WindowMoved
  int height = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual kernel::ClockSource& Clock() = 0;
  virtual Surface& Screen() = 0;

  // Presents what changed, then waits for the next input event until the
  // millisecond counter reaches `deadline` (none: no timer pending). Returns
  // no event when the deadline came first. Never spins.
  virtual std::optional<InputEvent> WaitForInput(std::optional<std::uint32_t> deadline) = 0;

  virtual void SetTitle(const std::string& title) = 0;
  // The program's icon as 32-bit pixels (0x00RRGGBB), for the real window.
  virtual void SetIcon(int width, int height, const std::uint32_t* pixels) = 0;
  // The mouse pointer's shape changed: "arrow", "wait", "ibeam", "cross",
  // "size", "sizenwse", "sizenesw", "sizewe", "sizens", "hand", or the name
  // of a program's own cursor. A host without a pointer of its own ignores it.
  virtual void ShowCursorShape(const std::string& name) { static_cast<void>(name); }
  // The window system put the pointer at screen pixel (x, y), as keyboard
  // Move and Size do: the real pointer goes there too. A host without a
  // pointer of its own ignores it.
  virtual void MoveCursorTo(int x, int y) {
    static_cast<void>(x);
    static_cast<void>(y);
  }

  // The top-level windows, topmost first, each time one of them changed,
  // before the host is asked to wait. A host of one screen ignores it.
  virtual void ShowWindows(const std::vector<TopLevelWindow>& windows) {
    static_cast<void>(windows);
  }
  // The part of the screen a maximised window fills: all of it, unless the
  // host's desktop keeps some for its panels.
  virtual PixelRect WorkArea() { return {0, 0, Screen().Width(), Screen().Height()}; }
};

}  // namespace host
