// A machine for a fuzz target, made once per process in memory-backed
// temporary storage where there is some, so that profile writes, which
// flush to the disk, cost no disk time.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/kernel/machine.h"

namespace fuzz {

inline const std::filesystem::path& FuzzMachineRoot() {
  static const std::filesystem::path root = [] {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "telra-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::filesystem::path made(pattern);
    kernel::StartMachine(kernel::MachineConfig{.root = made, .programDirectory = made / "program"});
    std::atexit([] { std::filesystem::remove_all(FuzzMachineRoot()); });
    return made;
  }();
  return root;
}

// Replaces the file with the bytes, as the target's input gives them.
inline void WriteFuzzFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace fuzz
