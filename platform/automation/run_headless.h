// Runs a program on the headless host: the virtual clock from --time (or
// the host's local time now), the screen of --screen, and the script of
// --script fed in whenever the program waits for input.
#pragma once

#include <functional>

#include "platform/automation/options.h"

namespace automation {

// The program's exit code; 2 for a script that cannot be read or parsed.
// When the script ends while the program runs, the process ends with 0 at
// once (standard output flushed), as if the machine were switched off; a
// command that cannot be carried out ends it with 2.
int RunHeadless(const HostOptions& options, const std::function<int()>& program);

// The whole of a headless demo's main: telra's command line (--help shown,
// a bad option refused with 2), then the program on the headless host,
// given the SW_ value of --show.
int RunHeadlessDemo(int argc, char** argv, const std::function<int(int showCommand)>& program);

}  // namespace automation
