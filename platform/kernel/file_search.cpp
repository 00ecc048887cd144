// The search for a file along a list of directories, and SearchFileOnPath
// over it.
#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/kernel/file_search.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/module_registry.h"

namespace {

// The file at directory\fileName, if it is there.
std::optional<std::string> FindIn(std::string_view directory, std::string_view fileName) {
  while (!directory.empty() && directory.front() == ' ') directory.remove_prefix(1);
  while (!directory.empty() && directory.back() == ' ') directory.remove_suffix(1);
  // Entries that are empty or all blanks end here, which also keeps back() below off an empty
  // string.
  if (directory.empty()) return std::nullopt;
  std::string joined(directory);
  // After a bare "C:" no separator is added, since "C:\" would mean the root instead of the
  // drive's current directory.
  if (joined.back() != '\\' && joined.back() != ':') joined += '\\';
  joined += fileName;
  return kernel::ExistingFile(joined);
}

}  // namespace

namespace kernel {

std::optional<std::string> ExistingFile(std::string_view dosPath) {
  const Machine& machine = CurrentMachine();
  auto dos = machine.Normalize(dosPath);  // not const: returned by move
  // Provided modules are answered before the disk is looked at, so they need no host file.
  if (dos && IsProvidedModuleFile(*dos)) return dos;
  const auto host = dos ? machine.ToHost(*dos) : std::nullopt;
  std::error_code error;
  // The host has no volume labels; directories are what is passed over.
  if (!host || !std::filesystem::exists(*host, error) ||
      std::filesystem::is_directory(*host, error)) {
    return std::nullopt;
  }
  return dos;
}

std::optional<std::string> FindFileOnList(std::string_view fileName,
                                          std::string_view directoryList) {
  if (fileName.empty()) return std::nullopt;
  auto match = FindIn(CurrentMachine().CurrentDirectory(), fileName);
  for (std::string_view list = directoryList; !match && !list.empty();) {
    const std::size_t semicolon = list.find(';');
    // Without a semicolon the count is npos, so the whole remainder is the last entry, and the
    // next line then empties the list to end the loop.
    match = FindIn(list.substr(0, semicolon), fileName);
    list = semicolon == std::string_view::npos ? std::string_view{} : list.substr(semicolon + 1);
  }
  return match;
}

}  // namespace kernel

int SearchFileOnPath(LPCSTR fileName, LPCSTR directoryList, LPSTR found, int size) {
  if (fileName == nullptr) return 0;
  // A null list counts as an empty one, which leaves only the current directory to search.
  const auto match =
      kernel::FindFileOnList(fileName, directoryList == nullptr ? "" : directoryList);
  if (!match) return 0;
  // The copy is cut to fit and always terminated, but the result is the full length:
  // "C:\TELRA.INI" with a size of 8 stores 7 characters and a NUL and returns 12. A caller sees
  // truncation when the result is not below size, and may pass a null buffer to learn the length.
  if (found != nullptr && size > 0) {
    const std::size_t count =
        std::min<std::size_t>(match->size(), static_cast<std::size_t>(size - 1));
    std::memcpy(found, match->data(), count);
    found[count] = '\0';
  }
  return static_cast<int>(match->size());
}
