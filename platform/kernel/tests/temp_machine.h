// A machine for one test: its root and the program's directory in fresh
// temporary directories, removed again at the end. Tests never touch the
// user's own machine root.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/kernel/machine.h"

namespace kernel::testing {

// Gives a test a machine of its own in a fresh temporary tree, with helpers to write and read back
// files there. The constructor creates the base directory, fills in the paths that the config
// leaves empty and starts the machine, keeping the result for Started(). The destructor stops the
// machine before it removes the tree.
inline std::filesystem::path MakeTempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "telra-kernel-XXXXXX").string();
  return std::filesystem::path(::mkdtemp(pattern.data()));
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class TempMachine {
 public:
  explicit TempMachine(MachineConfig config = {}) : m_base(MakeTempDirectory()) {
    // A path the caller has set stays as given; if it lies outside the base directory, the
    // destructor leaves it on disk.
    if (config.root.empty()) config.root = m_base / "root";
    if (config.programDirectory.empty()) config.programDirectory = m_base / "install";
    std::filesystem::create_directories(config.programDirectory);
    m_config = config;
    m_started = StartMachine(config);
  }
  TempMachine(const TempMachine&) = delete;
  TempMachine& operator=(const TempMachine&) = delete;
  ~TempMachine() {
    StopMachine();
    std::error_code error;
    // Restores the owner's rights on the base directory, which remove_all needs to empty it. The
    // error_code overloads report failure without throwing from a destructor.
    std::filesystem::permissions(m_base, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(m_base, error);
  }

  bool Started() const { return m_started; }
  const std::filesystem::path& Base() const { return m_base; }
  std::filesystem::path Root() const { return m_config.root; }
  std::filesystem::path Windows() const { return m_config.root / "WINDOWS"; }
  std::filesystem::path Program() const { return m_config.programDirectory; }

 private:
  std::filesystem::path m_base;
  MachineConfig m_config;
  bool m_started = false;
};

}  // namespace kernel::testing
