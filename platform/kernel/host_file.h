// Whole-file reads and writes on the host for the profile functions: a read
// that refuses what is not a regular file or is too large (so a FIFO, a
// device or a huge file can neither hang nor exhaust the machine), and a
// replacement that never leaves a file truncated.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kernel {

struct HostFileRead {
  enum class Status { Read, Missing, Refused };
  Status status = Status::Missing;
  std::string bytes;
};

[[nodiscard]] HostFileRead ReadHostFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes content to a new file beside target, flushes it to the disk, renames
// it over target and flushes the directory, so target holds either its old
// bytes or the new ones, whatever happens midway (a crash, a kill, a full
// disk). On failure the temporary file is removed and false returned.
[[nodiscard]] bool ReplaceHostFile(const std::filesystem::path& target, std::string_view content);

}  // namespace kernel
