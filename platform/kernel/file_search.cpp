// The search for a file along a list of directories, as a DOS program does
// with the directories of PATH: the current directory first, then the list
// in order; a directory of that name is passed over.
#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

namespace {

// The first non-directory at directory\fileName, as a normalised DOS path.
std::optional<std::string> FindIn(std::string_view directory, std::string_view fileName) {
  while (!directory.empty() && directory.front() == ' ') directory.remove_prefix(1);
  while (!directory.empty() && directory.back() == ' ') directory.remove_suffix(1);
  if (directory.empty()) return std::nullopt;
  const kernel::Machine& machine = kernel::CurrentMachine();
  std::string joined(directory);
  if (joined.back() != '\\' && joined.back() != ':') joined += '\\';
  joined += fileName;
  const auto dos = machine.Normalize(joined);
  if (!dos) return std::nullopt;
  const auto host = machine.ToHost(*dos);
  std::error_code error;
  // The host has no volume labels; directories are what is skipped.
  if (!host || !std::filesystem::exists(*host, error) || std::filesystem::is_directory(*host, error)) {
    return std::nullopt;
  }
  return dos;
}

}  // namespace

int SearchFileOnPath(LPCSTR fileName, LPCSTR directoryList, LPSTR found, int size) {
  if (fileName == nullptr || fileName[0] == '\0') return 0;
  auto match = FindIn(kernel::CurrentMachine().CurrentDirectory(), fileName);
  for (std::string_view list = directoryList == nullptr ? "" : directoryList; !match && !list.empty();) {
    const std::size_t semicolon = list.find(';');
    match = FindIn(list.substr(0, semicolon), fileName);
    list = semicolon == std::string_view::npos ? std::string_view{} : list.substr(semicolon + 1);
  }
  if (!match) return 0;
  if (found != nullptr && size > 0) {
    const std::size_t count = std::min<std::size_t>(match->size(), static_cast<std::size_t>(size - 1));
    std::memcpy(found, match->data(), count);
    found[count] = '\0';
  }
  return static_cast<int>(match->size());
}
