// Whole-file reads and writes on the host for the profile functions: a read
// that refuses what is not a regular file or is too large (so a FIFO, a
// device or a huge file can neither hang nor exhaust the machine), and a
// replacement that never leaves a file truncated. Each failure comes with
// its reason in words, for the line that tells the user.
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
  std::string problem;  // Refused: why ("Permission denied", "Is a directory")
};

[[nodiscard]] HostFileRead ReadHostFile(const std::filesystem::path& path, std::size_t maxBytes);

struct HostFileWrite {
  bool written = false;
  std::string problem;  // not written: why ("No space left on device")
};

// Writes content to a new file beside the file, flushes it to the disk,
// renames it over the file and flushes the directory, so the file holds
// either its old bytes or the new ones, whatever happens midway (a crash, a
// kill, a full disk). A symbolic link is followed: its final target is the
// file replaced, in the target's own directory, and the link stays. As on
// Windows, a file that is read-only (no write permission at all, whoever
// asks) or that this user may not write is not replaced. On failure the
// temporary file is removed and the file is left as it was.
[[nodiscard]] HostFileWrite ReplaceHostFile(const std::filesystem::path& target,
                                            std::string_view content);

}  // namespace kernel
