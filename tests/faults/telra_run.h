// Runs the real telra executable headless on a script, with a time limit,
// and hands back what a test looks at: how it ended and what it printed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace faults {

struct TelraRun {
  bool timedOut = false;
  int signal = 0;  // the signal that ended it, 0 when it exited
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

struct TelraRunOptions {
  // --root; empty: none, so the machine's root comes from the environment.
  std::filesystem::path root;
  // Where the script is written.
  std::filesystem::path scriptFile;
  // Variables the program gets set (a value) or unset (none).
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
  // Without root's power to override file permissions, so that a test run
  // by root meets them as an ordinary user does (see CanRunWithoutOverride).
  bool withoutPermissionOverride = false;
  int limitSeconds = 20;  // of real time, then it is killed
  std::string time = "1996-02-27 09:00:00";
};

// `executable` run with --headless [--root ROOT] --time TIME --script SCRIPT.
TelraRun RunTelra(const std::filesystem::path& executable, const std::string& script,
                  const TelraRunOptions& options);

// The same with --root ROOT and the script beside it.
TelraRun RunTelra(const std::filesystem::path& executable, const std::filesystem::path& root,
                  const std::string& script, int limitSeconds = 20,
                  const std::string& time = "1996-02-27 09:00:00");

// The lines the program told standard error ("telra: ..."), in order.
std::vector<std::string> Told(const std::string& output);
// What it tells of a settings file it cannot read, or cannot write.
std::string ReadLine(const std::filesystem::path& file, const std::string& problem);
std::string WriteLine(const std::filesystem::path& file, const std::string& problem);

// Whether file permissions bind the program run withoutPermissionOverride:
// always for an ordinary user; for root only where it may give up its
// override (a container without the capability to do so cannot).
bool CanRunWithoutOverride();

}  // namespace faults
