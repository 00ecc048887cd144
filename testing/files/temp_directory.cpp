// Making and removing the test's temporary directory.
#include "testing/files/temp_directory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace telra_testing {

TempDirectory::TempDirectory(std::string_view prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make the temporary directory " + pattern + ": " +
                             std::strerror(errno));
  }
  m_path = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code error;
  std::filesystem::remove_all(m_path, error);
  if (error) {
    // A destructor cannot throw; a directory left behind must not pass unseen.
    std::fprintf(stderr, "cannot remove the temporary directory %s: %s\n", m_path.c_str(),
                 error.message().c_str());
    std::abort();
  }
}

}  // namespace telra_testing
