// The profile functions over real INI files of the machine. Nothing is
// cached: every call reads the file, so a change made by hand is seen at
// once, and every write replaces the file atomically. A file that cannot
// be read or written gives the program the Windows answer (the defaults,
// a write returning 0) and the user a line on standard error.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/kernel/file_reports.h"
#include "platform/kernel/host_file.h"
#include "platform/kernel/ini_file.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

namespace {

constexpr LPCSTR kWinIni = "WIN.INI";

// A bare file name lives in the Windows directory.
std::optional<std::filesystem::path> ProfilePath(LPCSTR fileName) {
  if (fileName == nullptr || fileName[0] == '\0') return std::nullopt;
  const kernel::Machine& machine = kernel::CurrentMachine();
  const std::string_view name(fileName);
  if (name.find_first_of("\\/:") == std::string_view::npos) {
    return machine.WindowsFile(name);
  }
  return machine.ToHost(name);
}

struct LoadedProfile {
  bool usable = false;  // missing files are usable: they are empty
  std::string problem;  // why it is not
  kernel::IniFile file;
};

LoadedProfile LoadProfile(const std::filesystem::path& path) {
  const kernel::HostFileRead read = kernel::ReadHostFile(path, kernel::kMaxProfileBytes);
  LoadedProfile loaded;
  loaded.usable = read.status != kernel::HostFileRead::Status::Refused;
  loaded.problem = read.problem;
  if (read.status == kernel::HostFileRead::Status::Read)
    loaded.file = kernel::IniFile::Parse(read.bytes);
  return loaded;
}

// The profile for the read functions; one that cannot be read is told of.
LoadedProfile ReadProfile(const std::filesystem::path& path) {
  LoadedProfile loaded = LoadProfile(path);
  if (loaded.usable) {
    kernel::ForgetUnreadableFile(path);
  } else {
    kernel::ReportUnreadableFile(path, loaded.problem);
  }
  return loaded;
}

// Copies text cut to size less one; returns the characters copied.
int CopyCut(std::string_view text, LPSTR buffer, int size) {
  const auto count = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

// The names, each zero-terminated, and a final zero; a list that does not
// fit ends in a cut name and two zeros, and size less two is returned.
int CopyNameList(const std::vector<std::string>& names, LPSTR buffer, int size) {
  std::string list;
  for (const std::string& name : names) list += name + '\0';
  if (list.size() + 1 <= static_cast<std::size_t>(size)) {
    std::memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = '\0';
    return static_cast<int>(list.size());
  }
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, list.data(), static_cast<std::size_t>(size - 2));
  buffer[size - 2] = '\0';
  buffer[size - 1] = '\0';
  return size - 2;
}

std::string_view CutAtLineEnd(LPCSTR text) {
  const std::string_view view(text);
  return view.substr(0, view.find_first_of("\r\n"));
}

// The default with its trailing blanks dropped, as Windows does.
std::string_view DefaultText(LPCSTR defaultValue) {
  std::string_view text = defaultValue == nullptr ? "" : defaultValue;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A signed decimal number after blanks; what follows the digits is ignored,
// and the result keeps 16 bits as the Win16 UINT does, so -5 reads back as
// the 16-bit -5.
UINT ParseProfileInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative || (i < text.size() && text[i] == '+')) ++i;
  unsigned value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = (value * 10u + static_cast<unsigned>(text[i] - '0')) & 0xFFFFu;
  }
  return static_cast<UINT>(negative ? (0x10000u - value) & 0xFFFFu : value);
}

}  // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
  if (buffer == nullptr || size <= 0) return 0;
  const auto path = ProfilePath(fileName);
  const LoadedProfile profile = path ? ReadProfile(*path) : LoadedProfile{};
  if (section == nullptr) return CopyNameList(profile.file.Sections(), buffer, size);
  if (key == nullptr) return CopyNameList(profile.file.KeysOf(section), buffer, size);
  const auto value = profile.file.Find(section, key);
  return CopyCut(value ? std::string_view(*value) : DefaultText(defaultValue), buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
  const auto fallback = static_cast<UINT>(defaultValue);
  const auto path = ProfilePath(fileName);
  if (!path || section == nullptr || key == nullptr) return fallback;
  const auto value = ReadProfile(*path).file.Find(section, key);
  // An emptied value counts as missing, so the program's own default holds.
  if (!value || value->empty()) return fallback;
  return ParseProfileInt(*value);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  // All three NULL flushes the cache; there is none to flush.
  if (section == nullptr && key == nullptr && value == nullptr) return TRUE;
  if (section == nullptr) return FALSE;
  const auto path = ProfilePath(fileName);
  if (!path) {
    if (fileName != nullptr && fileName[0] != '\0') {
      kernel::ReportUnwritableFile(fileName, "no such place on the machine");
    }
    return FALSE;
  }
  LoadedProfile profile = LoadProfile(*path);
  if (!profile.usable) {
    kernel::ReportUnwritableFile(path->string(), profile.problem);
    return FALSE;
  }
  // A line break in a name or value would split its line in two.
  const std::string_view sectionName = CutAtLineEnd(section);
  if (key == nullptr) {
    profile.file.RemoveSection(sectionName);
  } else if (value == nullptr) {
    profile.file.RemoveKey(sectionName, CutAtLineEnd(key));
  } else {
    profile.file.Set(sectionName, CutAtLineEnd(key), CutAtLineEnd(value));
  }
  const kernel::HostFileWrite write = kernel::ReplaceHostFile(*path, profile.file.Serialize());
  if (!write.written) kernel::ReportUnwritableFile(path->string(), write.problem);
  return write.written ? TRUE : FALSE;
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size) {
  return GetPrivateProfileString(section, key, defaultValue, buffer, size, kWinIni);
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, kWinIni);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
  return WritePrivateProfileString(section, key, value, kWinIni);
}
