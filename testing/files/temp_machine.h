// The emulated machine's disk for one test: its root and the program's
// directory in a fresh temporary directory, removed again at the end.
// Tests never touch the user's own machine root.
#pragma once

#include <filesystem>

#include "platform/kernel/machine.h"
#include "testing/files/temp_directory.h"

namespace telra_testing {

class TempMachine {
 public:
  // A `config` without a root or program directory gets them in a fresh
  // temporary directory.
  explicit TempMachine(kernel::MachineConfig config = {});
  ~TempMachine();
  TempMachine(const TempMachine&) = delete;
  TempMachine& operator=(const TempMachine&) = delete;

  bool Started() const { return m_started; }
  std::filesystem::path Root() const { return m_config.root; }
  std::filesystem::path Windows() const { return m_config.root / "WINDOWS"; }
  std::filesystem::path Program() const { return m_config.programDirectory; }

 private:
  const std::filesystem::path& Base() const { return m_base.Path(); }

  TempDirectory m_base;
  kernel::MachineConfig m_config;
  bool m_started = false;
};

}  // namespace telra_testing
