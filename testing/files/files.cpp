// Reading and writing the tests' files.
#include "testing/files/files.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace telra_testing {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // Where the directory cannot be made the write fails too, as a test of
  // an unwritable place expects.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace telra_testing
