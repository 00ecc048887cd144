// The emulated machine as the host's main sets it up once at start: where
// its C: drive lies on the host, which Windows version it runs, and where
// the program's own files are, shown to the program under a short DOS
// directory wherever they lie on the host. Everything in the kernel that
// names a file goes through the machine's DOS path map.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/dos_path.h"
#include "platform/kernel/windows_types.h"

namespace kernel {

enum class WindowsVersion { Win30, Win31 };

struct MachineConfig {
  // The host directory that is drive C:; empty: DefaultMachineRoot().
  std::filesystem::path root;
  WindowsVersion version = WindowsVersion::Win31;
  // The host directory of the program's files (executable, map, help file).
  std::filesystem::path programDirectory;
  // How the program sees that directory and its executable.
  std::string programDosDirectory = "C:\\TELRA";
  std::string executableName = "TELRA.EXE";
  // The DOS environment's PATH, as an AUTOEXEC.BAT of a Windows machine sets it.
  std::string path = "C:\\WINDOWS;C:\\DOS";
  // The current drive and directory; empty: the program's directory, as
  // when Program Manager starts it.
  std::string currentDirectory;
  // A first WIN.INI takes its international settings from the host's time
  // locale (the real window's machine is the user's own); otherwise, and
  // under the C locale, those of a United States machine.
  bool intlFromHostLocale = false;
};

// $XDG_CONFIG_HOME/kestrane-telra, else ~/.config/kestrane-telra, with ~
// from HOME or, without it, from the password database; empty when no
// home is known (the machine then has no drive C:).
std::filesystem::path DefaultMachineRoot();

class Machine {
 public:
  // A machine with no drives: every file is missing. What the kernel sees
  // until StartMachine runs.
  Machine() = default;
  explicit Machine(MachineConfig config);

  const MachineConfig& Config() const { return m_config; }
  bool IsWindows31() const { return m_config.version == WindowsVersion::Win31; }
  const std::string& WindowsDirectory() const { return m_windowsDirectory; }
  const std::string& SystemDirectory() const { return m_systemDirectory; }
  const std::string& CurrentDirectory() const { return m_currentDirectory; }
  // The DOS path of the program's executable.
  const std::string& ModuleFileName() const { return m_moduleFileName; }
  // NAME=value strings, each zero-terminated, and a final zero.
  const std::string& EnvironmentBlock() const { return m_environment; }
  // The value of a variable, pointing into the environment block (so it
  // lives as long as this machine); empty when the variable is not set.
  std::optional<std::string_view> Environment(std::string_view name) const;

  // A path as the program writes it, relative ones from the current
  // directory, made absolute and normalised; empty when DOS cannot name it.
  std::optional<std::string> Normalize(std::string_view dosPath) const;
  std::optional<std::filesystem::path> ToHost(std::string_view dosPath) const;
  // The host path of a file of that name in the Windows directory.
  std::optional<std::filesystem::path> WindowsFile(std::string_view name) const;
  std::optional<std::string> ToDos(const std::filesystem::path& hostPath) const;

 private:
  MachineConfig m_config;
  DosPathMap m_paths;
  std::string m_windowsDirectory = "C:\\WINDOWS";
  std::string m_systemDirectory = "C:\\WINDOWS\\SYSTEM";
  std::string m_currentDirectory = "C:\\";
  std::string m_moduleFileName;
  std::string m_environment = std::string(1, '\0');
};

// Builds the machine and, on first run, its root: the WINDOWS and SYSTEM
// directories and a WIN.INI. Nothing else is written, and no file already
// in the root is deleted or replaced. Returns false, with a line on
// standard error, when the root cannot be made; the machine is set all the
// same.
bool StartMachine(MachineConfig config);
// Back to the machine with no drives, where every file is missing.
void StopMachine();
const Machine& CurrentMachine();

// The program's instance handle, which GetModuleFileName knows.
HINSTANCE ProgramInstance();

}  // namespace kernel
