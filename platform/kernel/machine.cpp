// The machine's layout and its first-run set-up on the host.
#include "platform/kernel/machine.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/kernel/ansi_case.h"
#include "platform/kernel/file_reports.h"
#include "platform/kernel/host_file.h"
#include "platform/kernel/intl_section.h"
#include "platform/kernel/time_locale.h"

namespace kernel {
namespace {

namespace fs = std::filesystem;

// Built on the first call as the machine with no drives. StartMachine and StopMachine assign into
// this one object, so a reference to it outlives a restart, while views into its old strings do
// not.
Machine& TheMachine() {
  static Machine machine;
  return machine;
}

// A fresh WIN.INI's first section; its international settings follow.
constexpr std::string_view kFreshWindowsSection =
    "[windows]\r\n"
    "Beep=yes\r\n"
    "DoubleClickSpeed=452\r\n"
    "\r\n";

std::string FreshWinIni(const MachineConfig& config) {
  std::string text(kFreshWindowsSection);
  const std::optional<TimeLocale> locale =
      config.intlFromHostLocale ? HostTimeLocale() : std::nullopt;
  text += locale ? IntlSectionOf(*locale) : std::string(kUnitedStatesIntlSection);
  return text;
}

bool EnsureDirectory(const fs::path& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  std::error_code notThere;
  if (fs::is_directory(directory, notThere)) return true;
  ReportUnmadeRoot(directory.string() + ": " +
                   (error ? error.message() : std::string("not a directory")));
  return false;
}

// Writes a file that the root lacks; says on standard error why when it
// cannot.
bool MakeRootFile(const fs::path& file, std::string_view content) {
  const HostFileWrite write = ReplaceHostFile(file, content);
  if (!write.written) ReportUnmadeRoot(file.string() + ": " + write.problem);
  return write.written;
}

// Makes what a first run lacks; never overwrites or deletes what the user
// has. The libraries of the system directory need no files: the module
// registry provides them.
bool PrepareRoot(const Machine& machine) {
  const auto windows = machine.ToHost(machine.WindowsDirectory());
  const auto system = machine.ToHost(machine.SystemDirectory());
  if (!windows || !system) {
    ReportUnmadeRoot("no home directory (HOME is not set, nor is one in the password database)");
    return false;
  }
  if (!EnsureDirectory(*system)) return false;
  // An existing WIN.INI is the user's; the locale is read only for a first.
  const fs::path winIni = *windows / "WIN.INI";
  std::error_code error;
  if (fs::exists(winIni, error)) return true;
  return MakeRootFile(winIni, FreshWinIni(machine.Config()));
}

// The home directory the password database gives this user, or empty.
fs::path PasswordDatabaseHome() {
  const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_dir == nullptr) {
    return {};
  }
  return found->pw_dir;
}

}  // namespace

fs::path DefaultMachineRoot() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return fs::path(config) / "kestrane-telra";
  // Without HOME (cron, some service managers) the user's home is still
  // the one the system knows, never the current directory.
  const char* home = std::getenv("HOME");
  fs::path directory = home != nullptr && home[0] == '/' ? fs::path(home) : PasswordDatabaseHome();
  if (!directory.is_absolute()) return {};
  return directory / ".config" / "kestrane-telra";
}

Machine::Machine(MachineConfig config) : m_config(std::move(config)) {
  if (m_config.root.empty()) m_config.root = DefaultMachineRoot();
  // No home at all: no drive C:, so nothing is written anywhere unasked.
  if (!m_config.root.empty()) m_paths.Mount("C:\\", m_config.root);
  const std::string programDirectory =
      NormalizeDosPath(m_config.programDosDirectory, "C:\\").value_or("C:\\");
  if (!m_config.programDirectory.empty())
    m_paths.Mount(programDirectory, m_config.programDirectory);
  m_currentDirectory =
      NormalizeDosPath(
          m_config.currentDirectory.empty() ? programDirectory : m_config.currentDirectory, "C:\\")
          .value_or(programDirectory);
  m_moduleFileName =
      programDirectory + (programDirectory.back() == '\\' ? "" : "\\") + m_config.executableName;
  m_environment = "PATH=" + m_config.path + std::string(2, '\0');
}

std::optional<std::string_view> Machine::Environment(std::string_view name) const {
  // An empty string marks the end. With the default PATH the entry has 22 characters, so the next
  // start is 23, the final zero, and the loop stops.
  for (std::size_t at = 0; at < m_environment.size() && m_environment[at] != '\0';) {
    const std::string_view entry(m_environment.c_str() + at);
    const std::size_t equals = entry.find('=');
    if (equals != std::string_view::npos && AnsiEqualNoCase(entry.substr(0, equals), name)) {
      return entry.substr(equals + 1);
    }
    at += entry.size() + 1;
  }
  return std::nullopt;
}

std::optional<std::string> Machine::Normalize(std::string_view dosPath) const {
  return NormalizeDosPath(dosPath, m_currentDirectory);
}

std::optional<fs::path> Machine::ToHost(std::string_view dosPath) const {
  const auto normal = Normalize(dosPath);
  if (!normal) return std::nullopt;
  return m_paths.ToHost(*normal);
}

std::optional<fs::path> Machine::WindowsFile(std::string_view name) const {
  return ToHost(m_windowsDirectory + "\\" + std::string(name));
}

std::optional<std::string> Machine::ToDos(const fs::path& hostPath) const {
  return m_paths.ToDos(hostPath);
}

bool StartMachine(MachineConfig config) {
  // The new machine must be in place first, because PrepareRoot finds its host directories through
  // the machine's mounts.
  TheMachine() = Machine(std::move(config));
  return PrepareRoot(TheMachine());
}

void StopMachine() { TheMachine() = Machine(); }

const Machine& CurrentMachine() { return TheMachine(); }

// Module handles start at 0x2000 and rise, so GetModuleFileName can tell the program from a loaded
// library.
HINSTANCE ProgramInstance() { return HINSTANCE(0x0100); }

}  // namespace kernel
