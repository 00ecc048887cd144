// telra_soak: the clock program run in this process on the headless host
// for virtual days of random input, with the millisecond counter started
// where the run takes it across its wraps. It prints its seed first, a line
// a virtual day, and a summary; it exits 0 only when the program ran the
// whole time, ended normally with every setting written and no check failed.
// Usage: telra_soak [--days D] [--seed S] [--time "YYYY-MM-DD HH:MM:SS"]
//                   [--start-ms N] [--root DIR] [--script-log FILE]
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/clock_program.h"
#include "core/clock_state.h"
#include "platform/automation/options.h"
#include "platform/kernel/machine.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"
#include "res/program_resources.h"
#include "testing/files/source_tree.h"
#include "testing/files/temp_directory.h"
#include "testing/machine.h"
#include "tests/soak/soak_driver.h"

namespace {

struct SoakOptions {
  double days = 3;
  std::optional<std::uint64_t> seed;
  std::string time = "1996-02-27 23:00:00";
  // An hour before the counter passes 2^31, so a run of 50 days passes it
  // again after 49.7 days and passes 2^32 on the way.
  std::uint32_t startMilliseconds = 0x8000'0000u - 3'600'000u;
  std::filesystem::path root;
  std::string scriptLog;
};

std::optional<SoakOptions> ParseArguments(int argc, char** argv) {
  SoakOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (name == "--days") {
      options.days = std::stod(value);
    } else if (name == "--seed") {
      options.seed = std::stoull(value, nullptr, 0);
    } else if (name == "--time") {
      options.time = value;
    } else if (name == "--start-ms") {
      options.startMilliseconds = static_cast<std::uint32_t>(std::stoull(value, nullptr, 0));
    } else if (name == "--root") {
      options.root = value;
    } else if (name == "--script-log") {
      options.scriptLog = value;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// The time as the telra executable reads its --time option.
std::optional<kernel::LocalDateTime> StartTime(const std::string& text) {
  const auto parsed = automation::ParseOptions({"--headless", "--time", text});
  if (const auto* options = std::get_if<automation::HostOptions>(&parsed)) return options->time;
  return std::nullopt;
}

std::string SettingsFileText() {
  const kernel::Machine& machine = kernel::CurrentMachine();
  const auto path = machine.ToHost(machine.WindowsDirectory() + "\\TELRA.INI");
  std::ifstream file;
  if (path) file.open(*path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string ThreeCharacters(int value) {
  std::string text = std::to_string(value);
  return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseArguments(argc, argv);
  const auto start = options ? StartTime(options->time) : std::nullopt;
  if (!options || !start) {
    std::cerr
        << "usage: telra_soak [--days D] [--seed S] [--time \"YYYY-MM-DD HH:MM:SS\"] [--start-ms N]"
           " [--root DIR] [--script-log FILE]\n";
    return 2;
  }
  const std::uint64_t seed = options->seed.value_or(std::random_device{}());
  const auto duration = static_cast<std::uint64_t>(options->days * 86'400'000.0);
  std::cout << "soak: seed " << seed << ", " << options->days << " virtual days from "
            << options->time << ", counter from " << options->startMilliseconds << std::endl;

  std::filesystem::path root = options->root;
  std::optional<telra_testing::TempDirectory> ownRoot;
  if (root.empty()) root = ownRoot.emplace("telra-soak").Path();
  kernel::MachineConfig config;
  config.root = root;
  config.programDirectory = telra_testing::SourcePath("res");
  kernel::StartMachine(config);

  std::ofstream scriptLog;
  if (!options->scriptLog.empty()) scriptLog.open(options->scriptLog);
  telra_testing::Machine machine(
      {.start = *start, .startMilliseconds = options->startMilliseconds});
  soak::SoakDriver driver(machine.Host(), seed, duration, std::cout,
                          scriptLog.is_open() ? &scriptLog : nullptr);
  // The driver acts whenever the program waits for input.
  machine.WhenOutOfSteps([&driver] { driver.Feed(); });
  res::RegisterProgramResources();
  const int code = app::RunClockProgram(SW_SHOWNORMAL);
  user::Shutdown();

  if (code != 0) driver.Fail("the program ended with exit code " + std::to_string(code));
  const std::string settings = SettingsFileText();
  const std::string stored = "LocalZone=" + ThreeCharacters(driver.LocalZoneAtClose());
  if (settings.find("[TelraClock]") == std::string::npos ||
      settings.find(stored) == std::string::npos) {
    driver.Fail("TELRA.INI does not hold \"" + stored + "\": \"" + settings + "\"");
  }
  const soak::SoakFigures& figures = driver.Figures();
  std::cout << "soak: seed " << seed << ": " << figures.actions << " actions, "
            << figures.boxesDismissed << " boxes dismissed, city list closed "
            << figures.cityListsClosed << " times, " << figures.captionChecks
            << " caption checks; counter passed 2^31 " << figures.signedWraps << " times and 2^32 "
            << figures.unsignedWraps << " times; minimised "
            << figures.iconicMilliseconds * 100 / std::max<std::uint64_t>(duration, 1)
            << "% and ticker off "
            << figures.tickerOffMilliseconds * 100 / std::max<std::uint64_t>(duration, 1)
            << "% of the time\n"
            << "soak: heap after the first day " << figures.heapAfterFirstDay / 1024
            << " KiB, most after it " << figures.heapMost / 1024 << " KiB, last "
            << figures.heapLast / 1024 << " KiB; resident " << figures.residentAfterFirstDay / 1024
            << " KiB after the first day, most " << figures.residentMost / 1024 << " KiB\n"
            << "soak: local zone changed " << figures.zoneChanges << " times; exit code " << code
            << ", " << stored << " stored, " << figures.failures << " failures" << std::endl;
  kernel::StopMachine();
  return figures.failures == 0 ? 0 : 1;
}
