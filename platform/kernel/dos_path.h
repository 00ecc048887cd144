// DOS paths of the emulated machine and the host directories behind them.
// A DOS path is upper-case, drive-qualified and '\'-separated, made of 8.3
// names and no longer than DOS allows; each mounted DOS directory (the C:
// drive, the program's own directory under a short alias) stands for one
// host directory, and names below it are found on the host without regard
// to case. A host path that DOS cannot show has no DOS path, so to the
// program it is a file that is not there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

// Drive, colon, a 64-character directory (with its leading '\') and a '\'
// with an 8.3 name: the longest path DOS functions hand out.
inline constexpr std::size_t kMaxDosPathLength = 79;

// "TELRA.INI", "SYSTEM": 1 to 8 characters, optionally a dot and 1 to 3
// more, of the characters DOS allows in names; either case.
bool IsValidDosName(std::string_view name);

// Turns a path as a program writes it ("telra.ini", "\WINDOWS\win.ini",
// "C:SYSTEM", "c:/windows/./system/..") into its absolute upper-case form,
// relative parts taken from currentDirectory (itself absolute, "C:\TELRA").
// Empty when a name is not valid DOS or the result is too long.
std::optional<std::string> NormalizeDosPath(std::string_view path,
                                            std::string_view currentDirectory);

class DosPathMap {
 public:
  // dosDirectory: an absolute DOS directory ("C:\", "C:\TELRA"). A later,
  // deeper mount hides what the host has at that place under an earlier one.
  void Mount(std::string_view dosDirectory, const std::filesystem::path& hostDirectory);

  // The host path of an absolute, normalised DOS path. Existing names are
  // matched without regard to case; names not found are kept as written, so
  // a file can be created there. Empty when no mount covers the path.
  std::optional<std::filesystem::path> ToHost(std::string_view dosPath) const;
  // The DOS path of a host path under one of the mounts; empty when none
  // covers it or a name on the way cannot be shown in DOS.
  std::optional<std::string> ToDos(const std::filesystem::path& hostPath) const;

 private:
  struct MountPoint {
    std::string dos;  // normalised, without a trailing '\' except for a root
    std::filesystem::path host;
  };
  std::vector<MountPoint> m_mounts;  // deepest DOS directory first
};

}  // namespace kernel
