// Reading the script of --script, and how a script's run ends the process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/automation/script.h"

namespace automation {

// The commands of the script file `name` ("-": standard input), none
// without a name; nothing, with the reason on standard error, when it
// cannot be read or a line is bad.
[[nodiscard]] std::optional<std::vector<ScriptCommand>> LoadScript(
    const std::optional<std::string>& name);

// Ends the process at once, its output flushed: nothing more runs and
// nothing is written, as if the machine were switched off.
[[noreturn]] void EndProcess(int code);

// A command that cannot be carried out: its message on standard error,
// then exit code 2.
[[noreturn]] void FailScript(const std::string& message);

}  // namespace automation
