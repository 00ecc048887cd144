// The telra executable: the emulated Windows 3.x machine with the clock in
// it. Reads the machine's options, lays out its drives, attaches it to a
// host (the real window, or the headless host of tests and scripts), and
// starts the program, whose exit code becomes the process's.
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "app/clock_program.h"
#include "app/settings_file.h"
#include "first_start/first_zone.h"
#include "platform/automation/drawn_text_recording.h"
#include "platform/automation/options.h"
#include "platform/automation/run_headless.h"
#include "platform/automation/script_file.h"
#include "platform/automation/script_runner.h"
#include "platform/commdlg/common_dialog_module.h"
#include "platform/host/sdl/open_device.h"
#include "platform/host/sdl/screen_layout.h"
#include "platform/host/sdl/x11_failures.h"
#include "platform/kernel/clock_source.h"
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

kernel::MachineConfig MachineConfigOf(const automation::HostOptions& options, const char* argv0) {
  kernel::MachineConfig config;
  if (options.root) config.root = *options.root;
  config.version =
      options.windows30 ? kernel::WindowsVersion::Win30 : kernel::WindowsVersion::Win31;
  config.programDirectory = ProgramDirectory(ExecutableDirectory(argv0));
  // The real window's machine is the user's own: a first WIN.INI takes the
  // user's formats, as Windows Setup took the country. Headless runs keep
  // the same machine on every computer.
  config.intlFromHostLocale = !options.headless;
  return config;
}

int RunProgram(const automation::HostOptions& options) {
  res::RegisterProgramResources();
  return app::RunClockProgram(automation::ShowCommandOf(options.show));
}

// The SDL device the options ask for; none, with the reason told and the
// exit code to end with, when the display cannot have it. Only the start-up
// may throw: once the program runs, failures come back as return values.
std::variant<std::unique_ptr<host::SdlDevice>, int> OpenDevice(
    const automation::HostOptions& options) {
  host::SdlDeviceOptions deviceOptions;
  deviceOptions.desktop = options.desktop;
  if (options.screenWidth && options.screenHeight) {
    deviceOptions.screen = host::PixelSize{*options.screenWidth, *options.screenHeight};
  }
  deviceOptions.scale = options.scale;
  try {
    return host::OpenSdlDevice(deviceOptions);
  } catch (const host::LayoutRefused& refusal) {
    std::cerr << "telra: " << refusal.what() << "\n";
    return 2;
  } catch (const host::NoDisplay& none) {
    std::cerr << "telra: " << none.what() << "\n";
    return 1;
  } catch (const std::runtime_error& failure) {
    std::cerr << "telra: cannot open a window: " << failure.what()
              << " (use --headless to run without a display)\n";
    return 1;
  }
}

int RunInWindow(const automation::HostOptions& options) {
  auto commands = automation::LoadScript(options.script);
  if (!commands) return 2;
  auto opened = OpenDevice(options);
  if (const int* code = std::get_if<int>(&opened)) return *code;
  host::SdlDevice& window = *std::get<std::unique_ptr<host::SdlDevice>>(opened);
  // The X server gone, the settings are written as the main window's
  // close would write them; nothing of the display is touched any more,
  // so a write that fails is told on standard error alone.
  host::SetDisplayLostAction([] {
    if (user::MainWindow()) static_cast<void>(app::WriteSettings());
  });
  // Once the script is over the program stays with the user; the texts
  // drawn are recorded only for the script's print text.
  automation::DrawnTextRecording recording(options.script.has_value());
  automation::ScriptRunner runner(
      window, std::move(*commands), std::cout, [&recording] { recording.Stop(); },
      automation::FailScript);
  if (options.script) window.SetFeeder([&runner] { return runner.Feed(); });
  user::AttachHost(window);
  // As the clock's installer did: its first start shows the user's own
  // zone; the setup dialog changes it from there.
  first_start::WriteFirstZone(kernel::HostUtcOffsetMinutes());
  const int code = RunProgram(options);
  user::Shutdown();  // before the window it draws on goes
  host::SetDisplayLostAction(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  auto read = automation::ReadCommandLine(argc, argv, kVersionText, std::cout, std::cerr);
  if (const int* code = std::get_if<int>(&read)) return *code;
  const automation::HostOptions& options = *std::get_if<automation::HostOptions>(&read);
  // A root that cannot be made still gives a machine: the program starts,
  // and what it cannot write it reports or does without.
  kernel::StartMachine(MachineConfigOf(options, argv[0]));
  commdlg::RegisterCommonDialogModule();

  if (options.headless) {
    return automation::RunHeadless(options, [&] { return RunProgram(options); });
  }
  return RunInWindow(options);
}
