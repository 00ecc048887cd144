// Runs the real telra executable headless on a script, with a time limit,
// and hands back what a test looks at: how it ended and what it printed.
#pragma once

#include <filesystem>
#include <string>

namespace faults {

struct TelraRun {
  bool timedOut = false;
  int signal = 0;  // the signal that ended it, 0 when it exited
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// `executable` run with --headless --root ROOT --time TIME --script SCRIPT;
// killed when it runs past `limitSeconds` of real time.
TelraRun RunTelra(const std::filesystem::path& executable, const std::filesystem::path& root,
                  const std::string& script, int limitSeconds = 20,
                  const std::string& time = "1996-02-27 09:00:00");

}  // namespace faults
