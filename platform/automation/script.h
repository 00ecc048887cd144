// The automation script: one command a line, words separated by blanks, a
// double-quoted text one word. Parsed whole before the run, so a bad line
// is reported before anything happens.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace automation {

// A window as a script names it: @main, @active or @"TEXT" (the topmost
// visible top-level window whose caption begins with TEXT).
struct WindowName {
  enum class Kind { Main, Active, Caption } kind = Kind::Main;
  std::string caption;
};

// X Y on the screen, or in the client coordinates of a window.
struct ScriptPoint {
  std::optional<WindowName> window;
  int x = 0;
  int y = 0;
};

// A key and the modifier keys held with it, as virtual-key codes.
struct KeyChord {
  std::vector<unsigned> modifiers;
  unsigned key = 0;
};

struct ScriptCommand {
  enum class Kind {
    Wait,
    Move,
    Press,
    Release,
    Click,
    DoubleClick,
    KeyDown,
    KeyUp,
    Key,
    Menu,
    Close,
    EndSession,
    PrintWindows,
    PrintMenu,
    PrintControls,
    PrintText,
    PrintPixel,
    PrintCursor,
    PrintFile,
    Snapshot
  } kind = Kind::Wait;
  int line = 0;
  unsigned number = 0;  // wait MS, menu N
  ScriptPoint point;    // mouse commands; print pixel
  bool right = false;   // press/release ... right
  KeyChord chord;
  WindowName window;
  std::string text;  // file names
};

struct ScriptError {
  int line = 0;
  std::string message;
};

[[nodiscard]] std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(
    const std::string& source);

// A virtual-key code for a key name of the script (Enter, F4, A, 7, ...).
std::optional<unsigned> KeyCodeOf(const std::string& name);

}  // namespace automation
