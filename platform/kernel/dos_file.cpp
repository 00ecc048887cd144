// Files of bytes behind HFILE handles: _lopen, _lread, _llseek, _lclose.
// Handles are never reused, so a closed one stays refused; the table is
// part of the machine's run, so its reset closes what is left open.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/machine_context.h"

namespace {

// An open host file; closes itself.
class OpenFile {
 public:
  explicit OpenFile(int fd) : m_fd(fd) {}
  OpenFile(OpenFile&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  OpenFile& operator=(OpenFile&&) = delete;
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int Descriptor() const { return m_fd; }

 private:
  int m_fd;
};

class FileTable {
 public:
  HFILE Add(int fd) {
    const HFILE handle = m_next++;
    m_files.emplace(handle, OpenFile(fd));
    return handle;
  }
  const OpenFile* Find(HFILE handle) const {
    const auto it = m_files.find(handle);
    return it == m_files.end() ? nullptr : &it->second;
  }
  bool Remove(HFILE handle) { return m_files.erase(handle) == 1; }

 private:
  struct NextHandle {
    HFILE value = 5;  // 0 to 4 are DOS's standard handles
  };
  std::map<HFILE, OpenFile> m_files;
  // Goes on across the machine's resets.
  HFILE& m_next = kernel::TheMachineContext().Lasting<NextHandle, FileTable>().value;
};

FileTable& Files() { return kernel::MachineState<FileTable>(); }

}  // namespace

HFILE _lopen(LPCSTR path, int mode) {
  if (path == nullptr || (mode & 0x0F) != OF_READ) return HFILE_ERROR;
  const auto host = kernel::CurrentMachine().ToHost(path);
  if (!host) return HFILE_ERROR;
  // O_NONBLOCK: a FIFO must not keep the open waiting; only regular files
  // are files of bytes to the program.
  const int fd = ::open(host->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return HFILE_ERROR;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return HFILE_ERROR;
  }
  return Files().Add(fd);
}

UINT _lread(HFILE file, void* buffer, UINT count) {
  const OpenFile* open = Files().Find(file);
  if (open == nullptr || (buffer == nullptr && count > 0)) return static_cast<UINT>(HFILE_ERROR);
  std::size_t filled = 0;
  while (filled < count) {
    const ssize_t got =
        ::read(open->Descriptor(), static_cast<char*>(buffer) + filled, count - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return static_cast<UINT>(HFILE_ERROR);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return static_cast<UINT>(filled);
}

LONG _llseek(HFILE file, LONG offset, int origin) {
  const OpenFile* open = Files().Find(file);
  if (open == nullptr || origin < 0 || origin > 2) return HFILE_ERROR;
  constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  const off_t at = ::lseek(open->Descriptor(), offset, kWhence[origin]);
  if (at < 0 || at > 0x7FFFFFFF) return HFILE_ERROR;
  return static_cast<LONG>(at);
}

HFILE _lclose(HFILE file) { return Files().Remove(file) ? 0 : HFILE_ERROR; }
