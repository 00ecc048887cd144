// Where the tests find the files of the source tree (the program's map and
// help file, the tests' own data): the one way is the source directory
// this library was built from.
#pragma once

#include <filesystem>
#include <string_view>

namespace telra_testing {

// `relative` (as "res/TELRAVGA.BMP") inside the source tree.
std::filesystem::path SourcePath(std::string_view relative);

}  // namespace telra_testing
