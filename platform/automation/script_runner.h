// Runs an automation script against the emulated machine: it feeds the
// host with the input of each command, lets time pass for `wait`, and
// answers the `print` commands from what the window system shows.
// Commands run only when the program waits for input, so each sees the
// program at rest after everything due has run.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/automation/script.h"
#include "platform/host/script_target.h"
#include "platform/user/user.h"

namespace automation {

class ScriptRunner {
 public:
  // `onEnd` runs when the script is over while the program still runs;
  // `onError` when a command cannot be carried out (a window that is not
  // there), with a message naming the line.
  ScriptRunner(host::ScriptTarget& host, std::vector<ScriptCommand> commands, std::ostream& out,
               std::function<void()> onEnd, std::function<void(const std::string&)> onError);

  // The host's feeder: runs commands until one gives input or a wait.
  bool Feed();

 private:
  // Each command's own function. True when it gave the host input or a
  // wait, so the feeder stops there; false when it only printed or failed.
  bool Run(const ScriptCommand& command);
  bool RunMouse(const ScriptCommand& command);
  bool RunMenu(const ScriptCommand& command);
  bool RunClose(const ScriptCommand& command);
  // A print command's lines; false when it failed and printed nothing.
  bool Print(const ScriptCommand& command);
  bool PrintPixel(const ScriptCommand& command);
  // The window a name gives, or a failure naming the line.
  std::optional<HWND> Resolve(const ScriptCommand& command, const WindowName& name);
  // The command's point in screen pixels.
  std::optional<POINT> ScreenPoint(const ScriptCommand& command);
  void Fail(const ScriptCommand& command, const std::string& message);

  host::ScriptTarget& m_host;
  std::vector<ScriptCommand> m_commands;
  std::size_t m_next = 0;
  std::ostream& m_out;
  std::function<void()> m_onEnd;
  std::function<void(const std::string&)> m_onError;
};

// A text in the script's output form: double quotes, with \" \\ \r \n and
// \xHH for bytes below 32 or above 126.
std::string QuoteText(const std::string& text);

}  // namespace automation
