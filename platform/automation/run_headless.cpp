// Wiring the headless host, the window system and the script together.
#include "platform/automation/run_headless.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>

#include "platform/automation/drawn_text_recording.h"
#include "platform/automation/script_file.h"
#include "platform/automation/script_runner.h"
#include "platform/host/headless/headless_host.h"
#include "platform/user/window_system.h"

namespace automation {
namespace {

// Builds a headless host from the options, attaches the window system to it and runs the given
// program there while the script supplies the input. RunHeadlessDemo adds the command line in
// front and passes the show command on. The script is loaded first, so a failure there returns 2
// before a host exists.
kernel::LocalDateTime LocalTimeNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  localtime_r(&now, &parts);
  kernel::LocalDateTime time;
  time.year = static_cast<std::int16_t>(parts.tm_year + 1900);
  time.month = static_cast<std::uint8_t>(parts.tm_mon + 1);
  time.day = static_cast<std::uint8_t>(parts.tm_mday);
  time.hour = static_cast<std::uint8_t>(parts.tm_hour);
  time.minute = static_cast<std::uint8_t>(parts.tm_min);
  // C allows tm_sec to be 60 for a leap second; it is held at 59, the highest second that --time
  // accepts too.
  time.second = static_cast<std::uint8_t>(std::min(parts.tm_sec, 59));
  return time;
}

}  // namespace

int RunHeadless(const HostOptions& options, const std::function<int()>& program) {
  auto commands = LoadScript(options.script);
  if (!commands) return 2;
  // value_or evaluates its argument in any case, so the host's time is read even when --time
  // replaces it.
  host::HeadlessHost host(options.time.value_or(LocalTimeNow()), options.screenWidth.value_or(640),
                          options.screenHeight.value_or(480));
  host.ManualClock().SetUtcOffsetMinutes(options.utcOffsetMinutes.value_or(0));
  const DrawnTextRecording recording;
  ScriptRunner runner(
      host, std::move(*commands), std::cout, [] { EndProcess(0); }, FailScript);
  host.SetFeeder([&runner] { return runner.Feed(); });
  user::AttachHost(host);
  const int code = program();
  std::cout.flush();
  // Must run while host and runner still exist: the window system is attached to the one, and the
  // feeder refers to the other.
  user::Shutdown();
  return code;
}

int RunHeadlessDemo(int argc, char** argv, const std::function<int(int showCommand)>& program) {
  auto read = ReadCommandLine(argc, argv, nullptr, std::cout, std::cerr);
  if (const int* code = std::get_if<int>(&read)) return *code;
  const HostOptions& options = std::get<HostOptions>(read);
  return RunHeadless(options, [&] { return program(ShowCommandOf(options.show)); });
}

}  // namespace automation
