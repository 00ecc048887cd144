// Whole files read and written in one call, for the tests' fixtures.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace telra_testing {

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Writes `bytes` as the whole file, making its directory first.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace telra_testing
