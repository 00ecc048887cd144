// The source directory, fixed when the library is built.
#include "testing/files/source_tree.h"

namespace telra_testing {

std::filesystem::path SourcePath(std::string_view relative) {
  return std::filesystem::path(TELRA_SOURCE_DIR) / relative;
}

}  // namespace telra_testing
