// A directory of its own under the system's temporary directory for one
// test, removed with everything in it at the end. It fails loudly: a
// directory that cannot be made throws, one that cannot be removed stops
// the run, each naming the path and the error, so no test runs on a
// machine root it did not make and none leaves its files behind unseen.
#pragma once

#include <filesystem>
#include <string_view>

namespace telra_testing {

class TempDirectory {
 public:
  // The directory's name starts with `prefix` ("telra-app", say).
  explicit TempDirectory(std::string_view prefix = "telra-test");
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace telra_testing
