// Starting and stopping the machine on its temporary disk.
#include "testing/files/temp_machine.h"

#include <system_error>

namespace telra_testing {

TempMachine::TempMachine(kernel::MachineConfig config) : m_base("telra-machine") {
  if (config.root.empty()) config.root = Base() / "root";
  if (config.programDirectory.empty()) config.programDirectory = Base() / "install";
  std::filesystem::create_directories(config.programDirectory);
  m_config = config;
  m_started = kernel::StartMachine(config);
}

TempMachine::~TempMachine() {
  kernel::StopMachine();
  // A test may have taken its own rights away; the directory goes all the same.
  std::error_code ignored;
  std::filesystem::permissions(Base(), std::filesystem::perms::owner_all, ignored);
}

}  // namespace telra_testing
