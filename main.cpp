// The telra executable: the emulated Windows 3.x machine with the clock in
// it. Reads the machine's options, lays out its drives, attaches it to a
// host (the real window, or the headless host of tests and scripts), and
// starts the program, whose exit code becomes the process's.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "app/clock_program.h"
#include "platform/commdlg/common_dialog_module.h"
#include "platform/gdi/screen.h"
#include "platform/host/headless/run_headless.h"
#include "platform/host/options.h"
#include "platform/host/script/script_file.h"
#include "platform/host/script/script_runner.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/kernel/machine.h"
#include "platform/user/window_system.h"
#include "res/program_resources.h"

namespace {

// TELRA_VERSION is the project's version, given by the build.
constexpr const char* kVersionText = "Kestrane Telra Clock " TELRA_VERSION "\n";

std::filesystem::path ExecutableDirectory(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0, error);
  return self.parent_path();
}

// The program's own files lie beside the executable in the build tree, and
// in share/kestrane-telra beside bin/ once installed.
std::filesystem::path ProgramDirectory(const std::filesystem::path& executableDirectory) {
  std::error_code error;
  if (std::filesystem::exists(executableDirectory / "TELRAVGA.BMP", error)) {
    return executableDirectory;
  }
  std::filesystem::path installed = executableDirectory.parent_path() / "share" / "kestrane-telra";
  if (std::filesystem::is_directory(installed, error)) return installed;
  return executableDirectory;
}

kernel::MachineConfig MachineConfigOf(const host::HostOptions& options, const char* argv0) {
  kernel::MachineConfig config;
  if (options.root) config.root = *options.root;
  config.version =
      options.windows30 ? kernel::WindowsVersion::Win30 : kernel::WindowsVersion::Win31;
  config.programDirectory = ProgramDirectory(ExecutableDirectory(argv0));
  return config;
}

int RunProgram(const host::HostOptions& options) {
  RegisterProgramResources();
  return RunClockProgram(host::ShowCommandOf(options.show));
}

int RunInWindow(const host::HostOptions& options) {
  auto commands = host::LoadScript(options.script);
  if (!commands) return 2;
  host::SdlHostOptions windowOptions;
  if (options.screenWidth && options.screenHeight) {
    windowOptions.screen = host::PixelSize{*options.screenWidth, *options.screenHeight};
  }
  windowOptions.scale = options.scale;
  try {
    host::SdlHost window(windowOptions);
    // Once the script is over the program stays with the user; the texts
    // drawn are recorded only for the script's print text.
    gdi::RecordDrawnTexts(options.script.has_value());
    host::ScriptRunner runner(
        window, std::move(*commands), std::cout, [] { gdi::RecordDrawnTexts(false); },
        host::FailScript);
    if (options.script) window.SetFeeder([&runner] { return runner.Feed(); });
    user::AttachHost(window);
    const int code = RunProgram(options);
    user::Shutdown();  // before the window it draws on goes
    return code;
  } catch (const std::runtime_error& failure) {
    std::cerr << "telra: cannot open a window: " << failure.what()
              << " (use --headless to run without a display)\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  auto read = host::ReadCommandLine(argc, argv, kVersionText, std::cout, std::cerr);
  if (const int* code = std::get_if<int>(&read)) return *code;
  const host::HostOptions& options = *std::get_if<host::HostOptions>(&read);
  // A root that cannot be made still gives a machine: the program starts,
  // and what it cannot write it reports or does without.
  kernel::StartMachine(MachineConfigOf(options, argv[0]));
  commdlg::RegisterCommonDialogModule();

  if (options.headless) {
    return host::RunHeadless(options, [&] { return RunProgram(options); });
  }
  return RunInWindow(options);
}
