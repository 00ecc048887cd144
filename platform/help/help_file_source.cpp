// Reads help files through the emulated machine's files of bytes, so the
// program's own directory, the Windows directory and PATH are the ones the
// program sees. A file larger than any help file we accept is refused
// before it is read.
#include "platform/help/help_file_source.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

namespace help {
namespace {

// Finds a help file by name, reads it whole and hands the bytes to ParseHelpFile. LoadHelpFile
// drives this: FindHelpFile tries the candidate paths by opening them, ReadWhole opens the chosen
// one again and fills a buffer, and the parsed file is returned with the path it came from. A
// failure is told as NotFound or as Invalid, and only Invalid carries a HelpFileProblem.
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\:");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Join(std::string directory, std::string_view name) {
  // A colon gets no backslash, since C:A.HLP names a file in the current directory of drive C, not
  // in its root. An empty directory leaves the name bare.
  if (!directory.empty() && directory.back() != '\\' && directory.back() != ':') directory += '\\';
  return directory + std::string(name);
}

bool CanOpen(const std::string& path) {
  const HFILE file = _lopen(path.c_str(), OF_READ);
  if (file == HFILE_ERROR) return false;
  _lclose(file);
  return true;
}

// The directories to look in for a bare name, in order.
std::vector<std::string> SearchDirectories() {
  const kernel::Machine& machine = kernel::CurrentMachine();
  std::vector<std::string> directories;
  if (const std::string program = DirectoryOf(machine.ModuleFileName()); !program.empty()) {
    directories.push_back(program);
  }
  directories.push_back(machine.WindowsDirectory());
  std::string_view path = machine.Environment("PATH").value_or("");
  while (!path.empty()) {
    const std::size_t semicolon = path.find(';');
    std::string_view entry = path.substr(0, semicolon);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    // Empty entries, as in C:\DOS;;C:\BIN, are skipped; Join would turn one into the bare name.
    if (!entry.empty()) directories.emplace_back(entry);
    path = semicolon == std::string_view::npos ? std::string_view{} : path.substr(semicolon + 1);
  }
  return directories;
}

enum class ReadResult { Read, Missing, TooLarge };

ReadResult ReadWhole(const std::string& path, std::string& bytes) {
  const HFILE file = _lopen(path.c_str(), OF_READ);
  if (file == HFILE_ERROR) return ReadResult::Missing;
  const LONG size = _llseek(file, 0, 2);
  if (size < 0 || static_cast<std::size_t>(size) > kMaxHelpFileBytes) {
    _lclose(file);
    return ReadResult::TooLarge;
  }
  // The seek that gave the size left the position at the end, where a read would return nothing.
  _llseek(file, 0, 0);
  bytes.assign(static_cast<std::size_t>(size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A file of 40000 bytes is read as 32768 and then 7232. A full chunk can't be mistaken for
    // HFILE_ERROR, which is -1 seen as a UINT.
    const UINT chunk = static_cast<UINT>(std::min<std::size_t>(bytes.size() - done, 0x8000));
    const UINT got = _lread(file, bytes.data() + done, chunk);
    if (got == static_cast<UINT>(HFILE_ERROR) || got == 0) break;
    done += got;
  }
  // Drops the zero bytes left over after a short read; the parser would refuse them as control
  // characters.
  bytes.resize(done);
  _lclose(file);
  return ReadResult::Read;
}

}  // namespace

std::optional<std::string> FindHelpFile(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // A name with a directory or drive is tried just as written, with no search.
  if (name.find_first_of("\\:") != std::string_view::npos) {
    std::string path(name);
    return CanOpen(path) ? std::optional(path) : std::nullopt;
  }
  for (const std::string& directory : SearchDirectories()) {
    std::string path = Join(directory, name);
    if (CanOpen(path)) return path;
  }
  return std::nullopt;
}

std::variant<LoadedHelpFile, HelpLoadFailure> LoadHelpFile(std::string_view name) {
  const std::optional<std::string> path = FindHelpFile(name);
  if (!path) return HelpLoadFailure{HelpLoadError::NotFound, std::nullopt};
  std::string bytes;
  // FindHelpFile has closed the file again, so this second open can still fail, which counts as
  // NotFound.
  switch (ReadWhole(*path, bytes)) {
    case ReadResult::Missing:
      return HelpLoadFailure{HelpLoadError::NotFound, std::nullopt};
    case ReadResult::TooLarge:
      return HelpLoadFailure{HelpLoadError::Invalid, HelpFileProblem{HelpFileError::TooLarge, 0}};
    case ReadResult::Read:
      break;
  }
  auto parsed = ParseHelpFile(bytes);
  if (auto* problem = std::get_if<HelpFileProblem>(&parsed)) {
    return HelpLoadFailure{HelpLoadError::Invalid, *problem};
  }
  return LoadedHelpFile{*path, std::get<HelpFile>(std::move(parsed))};
}

}  // namespace help
