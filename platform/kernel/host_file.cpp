// POSIX implementation of the whole-file read and the atomic replacement.
#include "platform/kernel/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <system_error>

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

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Why a file that is there is no profile to read or replace, or nothing.
std::optional<std::string> NotARegularFile(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return std::nullopt;
  return S_ISDIR(info.st_mode) ? ErrnoText(EISDIR) : "not a regular file";
}

// Linux follows at most this many links in one path.
constexpr int kMaxLinkHops = 40;

// The file a write of `path` replaces: the end of its chain of symbolic
// links, which may not exist yet (a dangling link's file is made where it
// points). Empty, with the reason, when the chain loops or cannot be read.
std::optional<std::filesystem::path> FinalTarget(std::filesystem::path path, std::string& problem) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    // Nothing there (or nothing that can be looked at): the write itself
    // meets what is wrong and says so.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) {
      problem = error.message();
      return std::nullopt;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  problem = ErrnoText(ELOOP);
  return std::nullopt;
}

// Why the file there now may not be replaced, or nothing. Root may write
// any file, but a read-only one stays read-only for root too, as the
// read-only attribute does on Windows.
std::optional<std::string> Unreplaceable(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;  // a new file
  if (auto problem = NotARegularFile(info)) return problem;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "the file is read-only";
  if (::access(file.c_str(), W_OK) != 0) return ErrnoText(errno);
  return std::nullopt;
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
  const auto refuse = [&result](std::string problem) {
    result.status = HostFileRead::Status::Refused;
    result.bytes.clear();
    result.problem = std::move(problem);
    return result;
  };
  // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return result;  // missing
    return refuse(ErrnoText(errno));
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return refuse(ErrnoText(errno));
  if (auto problem = NotARegularFile(info)) return refuse(*problem);
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return refuse("larger than " + std::to_string(maxBytes) + " bytes");
  }
  result.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (filled < result.bytes.size()) {
    const ssize_t got =
        ::read(fd.Get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return refuse(ErrnoText(errno));
    if (got == 0) break;  // shrank while we read: take what is there
    filled += static_cast<std::size_t>(got);
  }
  result.bytes.resize(filled);
  result.status = HostFileRead::Status::Read;
  return result;
}

HostFileWrite ReplaceHostFile(const std::filesystem::path& target, std::string_view content) {
  HostFileWrite result;
  const auto file = FinalTarget(target, result.problem);
  if (!file) return result;
  if (auto problem = Unreplaceable(*file)) {
    result.problem = std::move(*problem);
    return result;
  }
  const std::filesystem::path directory = file->has_parent_path() ? file->parent_path() : ".";
  // Appended rather than "x" + string: GCC 12 at -O3 reports a false -Wrestrict there.
  const std::string name = std::string(".").append(file->filename().string()).append(".XXXXXX");
  std::string temporary = (directory / name).string();
  Descriptor fd(::mkstemp(temporary.data()));
  if (fd.Get() < 0) {
    result.problem = ErrnoText(errno);
    return result;
  }

  // Keep the old file's permissions; a new file gets the usual ones.
  struct stat old {};
  mode_t mode = 0644;
  if (::stat(file->c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }

  // errno of the first step that failed; a failed close can report a late
  // write error (a full disk over NFS).
  int failure = 0;
  const auto step = [&failure](bool done) {
    if (!done && failure == 0) failure = errno;
    return done;
  };
  const bool written = step(::fchmod(fd.Get(), mode) == 0) && step(WriteAll(fd.Get(), content)) &&
                       step(::fsync(fd.Get()) == 0);
  if (!step(fd.Close()) || !written || !step(::rename(temporary.c_str(), file->c_str()) == 0)) {
    ::unlink(temporary.c_str());
    result.problem = ErrnoText(failure != 0 ? failure : EIO);
    return result;
  }
  // The rename is durable only once the directory is on the disk too.
  Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
  RemoveStaleTemporaries(directory, file->filename().string());
  result.written = true;
  return result;
}

}  // namespace kernel
