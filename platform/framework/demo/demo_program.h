// A small program on the window framework, for the scenario test that runs
// it in the emulated machine: a main window with a once-a-second timer, a
// list box child, an accelerator, and a system-menu command that opens a
// modal dialog with a list box of its own.
#pragma once

namespace framework_demo {

inline constexpr const char* kDemoTitle = "Framework Demo";

// Registers the demo's dialog and accelerator resources, runs the
// application with the start-up show command, and gives the exit code.
int RunDemoProgram(int showCommand);

}  // namespace framework_demo
