// A child process with its output in a pipe, waited for with poll(), so a
// program that hangs is killed at its limit instead of stopping the tests.
#include "tests/faults/telra_run.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "testing/files/files.h"

namespace faults {
namespace {

// Root reads and writes any file through these two; without them in the
// bounding set, the program it runs next has neither.
bool DropPermissionOverride() {
  if (::geteuid() != 0) return true;
  return ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
         ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

// A child that cannot set up its run exits with this before exec.
constexpr int kSetUpFailed = 126;

}  // namespace

TelraRun RunTelra(const std::filesystem::path& executable, const std::string& script,
                  const TelraRunOptions& options) {
  telra_testing::WriteFile(options.scriptFile, script);
  std::vector<std::string> arguments = {executable.string(), "--headless"};
  if (!options.root.empty()) {
    arguments.insert(arguments.end(), {"--root", options.root.string()});
  }
  arguments.insert(arguments.end(),
                   {"--time", options.time, "--script", options.scriptFile.string()});
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], 1);
    ::dup2(pipeEnds[1], 2);
    for (const auto& [name, value] : options.environment) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    if (options.withoutPermissionOverride && !DropPermissionOverride()) ::_exit(kSetUpFailed);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);

  TelraRun run;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.limitSeconds);
  char buffer[65536];
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timedOut = true;
      ::kill(child, SIGKILL);
      break;
    }
    pollfd ready{pipeEnds[0], POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

TelraRun RunTelra(const std::filesystem::path& executable, const std::filesystem::path& root,
                  const std::string& script, int limitSeconds, const std::string& time) {
  TelraRunOptions options;
  options.root = root;
  options.scriptFile = root.parent_path() / (root.filename().string() + ".script");
  options.limitSeconds = limitSeconds;
  options.time = time;
  return RunTelra(executable, script, options);
}

bool CanRunWithoutOverride() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(DropPermissionOverride() ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Told(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("telra: ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

std::string ReadLine(const std::filesystem::path& file, const std::string& problem) {
  return "telra: cannot read " + file.string() + ": " + problem + " (its settings are not used)";
}

std::string WriteLine(const std::filesystem::path& file, const std::string& problem) {
  return "telra: cannot write " + file.string() + ": " + problem + " (it is left as it was)";
}

}  // namespace faults
