// POSIX implementation of the whole-file read and the atomic replacement.
#include "platform/kernel/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

namespace kernel {
namespace {

// Closes a POSIX descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int Get() const { return m_fd; }
  // Closes now and reports whether the close succeeded (it can report a
  // late write error).
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A write killed between making its temporary file and the rename leaves
// the temporary behind; each later successful write clears those that are
// old enough that no other copy of the program can still be writing them.
void RemoveStaleTemporaries(const std::filesystem::path& directory, const std::string& name) {
  constexpr auto kStaleAfter = std::chrono::minutes(1);
  const std::string prefix = "." + name + ".";
  const auto now = std::filesystem::file_time_type::clock::now();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string entryName = entry.path().filename().string();
    if (entryName.size() != prefix.size() + 6 || entryName.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    std::error_code entryError;
    const auto written = entry.last_write_time(entryError);
    if (!entryError && entry.is_regular_file(entryError) && now - written > kStaleAfter) {
      std::filesystem::remove(entry.path(), entryError);
    }
  }
}

}  // namespace

HostFileRead ReadHostFile(const std::filesystem::path& path, std::size_t maxBytes) {
  HostFileRead result;
  // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    result.status = errno == ENOENT || errno == ENOTDIR ? HostFileRead::Status::Missing
                                                        : HostFileRead::Status::Refused;
    return result;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    result.status = HostFileRead::Status::Refused;
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (filled < result.bytes.size()) {
    const ssize_t got =
        ::read(fd.Get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.status = HostFileRead::Status::Refused;
      result.bytes.clear();
      return result;
    }
    if (got == 0) break;  // shrank while we read: take what is there
    filled += static_cast<std::size_t>(got);
  }
  result.bytes.resize(filled);
  result.status = HostFileRead::Status::Read;
  return result;
}

bool ReplaceHostFile(const std::filesystem::path& target, std::string_view content) {
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  // Appended rather than "x" + string: GCC 12 at -O3 reports a false -Wrestrict there.
  const std::string name = std::string(".").append(target.filename().string()).append(".XXXXXX");
  std::string temporary = (directory / name).string();
  Descriptor fd(::mkstemp(temporary.data()));
  if (fd.Get() < 0) return false;

  // Keep the old file's permissions; a new file gets the usual ones.
  struct stat old {};
  mode_t mode = 0644;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }

  const bool written =
      ::fchmod(fd.Get(), mode) == 0 && WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0;
  if (!fd.Close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename is durable only once the directory is on the disk too.
  Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
  RemoveStaleTemporaries(directory, target.filename().string());
  return true;
}

}  // namespace kernel
