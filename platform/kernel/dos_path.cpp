// DOS path normalisation and the mapping between DOS and host paths.
#include "platform/kernel/dos_path.h"

#include <algorithm>
#include <system_error>

#include "platform/kernel/ansi_case.h"

namespace kernel {
namespace {

namespace fs = std::filesystem;

// Neither the dot, the blank nor a separator passes, so a second dot in a name is caught here.
// Lower-case letters do pass, because callers fold case only after the check.
bool IsDosNameChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
  return kPunctuation.find(c) != std::string_view::npos;
}

// Splits at '\' and '/', dropping empty parts.
std::vector<std::string_view> SplitComponents(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Running one step past the end flushes the last part without a closing separator: "\A\B" gives
  // A and B. The parts are views into path, so its characters must outlive them.
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Is prefix (a normalised directory) the path itself or a directory above it?
bool CoversDos(std::string_view prefix, std::string_view path) {
  if (path.size() < prefix.size() || path.substr(0, prefix.size()) != prefix) return false;
  // The match must end at a name boundary: "C:\TELRA" covers "C:\TELRA\X" but not "C:\TELRA2". A
  // root such as "C:\" already ends in its separator, so whatever follows it is below it.
  return path.size() == prefix.size() || prefix.back() == '\\' || path[prefix.size()] == '\\';
}

// The entry of directory whose name equals name without regard to case;
// an exact match wins.
std::optional<fs::path> FindNoCase(const fs::path& directory, const std::string& name) {
  std::error_code error;
  // Trying the exact spelling first also spares the directory scan. A directory that can't be read
  // ends as not found, the same as a name that isn't there.
  if (fs::exists(directory / name, error)) return directory / name;
  fs::directory_iterator it(directory, error);
  if (error) return std::nullopt;
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) return std::nullopt;
    const std::string entry = it->path().filename().string();
    if (AnsiEqualNoCase(entry, name)) return it->path();
  }
  return std::nullopt;
}

}  // namespace

bool IsValidDosName(std::string_view name) {
  // The split is at the first dot, so "A.B.C" has the extension "B.C" and fails on its inner dot.
  // "NAME." fails too, since a dot must be followed by an extension.
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty() || base.size() > 8) return false;
  if (dot != std::string_view::npos && (extension.empty() || extension.size() > 3)) return false;
  return std::all_of(base.begin(), base.end(), IsDosNameChar) &&
         std::all_of(extension.begin(), extension.end(), IsDosNameChar);
}

std::optional<std::string> NormalizeDosPath(std::string_view path,
                                            std::string_view currentDirectory) {
  // Three characters are the shortest absolute directory, "C:\"; the drive and the substr(2) below
  // rely on them.
  if (path.empty() || currentDirectory.size() < 3) return std::nullopt;
  std::string drive = AnsiUpperCopy(currentDirectory.substr(0, 2));
  std::vector<std::string> parts;
  std::string_view rest = path;
  bool relative = true;
  if (rest.size() >= 2 && rest[1] == ':') {
    const char letter = static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(rest[0])));
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    if (letter != drive[0]) relative = false;  // other drives: only their root is known
    // The braces build a string of two characters; with parentheses, 'C' would be taken as a count
    // of 67 colons.
    drive = std::string{letter, ':'};
    rest.remove_prefix(2);
  }
  if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) relative = false;
  if (relative) {
    for (std::string_view part : SplitComponents(currentDirectory.substr(2)))
      parts.emplace_back(AnsiUpperCopy(part));
  }
  for (std::string_view part : SplitComponents(rest)) {
    if (part == ".") continue;
    // At the root there is nothing to pop, so ".." stays there. "." and ".." must be handled
    // before the name check, which refuses both for their empty base.
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    if (!IsValidDosName(part)) return std::nullopt;
    parts.emplace_back(AnsiUpperCopy(part));
  }
  std::string out = drive + "\\";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += parts[i];
  }
  // Measured after "." and ".." are resolved, so a long spelling of a short path still passes.
  if (out.size() > kMaxDosPathLength) return std::nullopt;
  return out;
}

void DosPathMap::Mount(std::string_view dosDirectory, const fs::path& hostDirectory) {
  std::string dos = NormalizeDosPath(dosDirectory, "C:\\").value_or(std::string{});
  if (dos.empty()) return;
  std::error_code error;
  fs::path host = fs::weakly_canonical(hostDirectory, error);
  if (error) host = hostDirectory.lexically_normal();
  std::erase_if(m_mounts, [&](const MountPoint& m) { return m.dos == dos; });
  m_mounts.push_back({std::move(dos), std::move(host)});
  // Of two mounts covering one path, the longer is the deeper, so ToHost can take the first that
  // matches: "C:\TELRA" comes before "C:\".
  std::stable_sort(m_mounts.begin(), m_mounts.end(), [](const MountPoint& a, const MountPoint& b) {
    return a.dos.size() > b.dos.size();
  });
}

std::optional<fs::path> DosPathMap::ToHost(std::string_view dosPath) const {
  for (const MountPoint& mount : m_mounts) {
    if (!CoversDos(mount.dos, dosPath)) continue;
    fs::path host = mount.host;
    for (std::string_view part : SplitComponents(dosPath.substr(mount.dos.size()))) {
      const std::string name(part);
      // Once a part is missing, the lookups below it fail as well, and the rest of the path is
      // appended as given.
      host = FindNoCase(host, name).value_or(host / name);
    }
    return host;
  }
  return std::nullopt;
}

std::optional<std::string> DosPathMap::ToDos(const fs::path& hostPath) const {
  std::error_code error;
  fs::path host = fs::weakly_canonical(hostPath, error);
  if (error) host = hostPath.lexically_normal();
  // The deepest host directory decides, so the program's own directory shows
  // under its alias even when it lies inside the root.
  const MountPoint* best = nullptr;
  std::size_t bestDepth = 0;
  for (const MountPoint& mount : m_mounts) {
    // Compares whole components, not characters, so "/a/bc" is not taken to lie under "/a/b".
    const auto [hostEnd, mountEnd] =
        std::mismatch(host.begin(), host.end(), mount.host.begin(), mount.host.end());
    if (mountEnd != mount.host.end()) continue;
    const auto depth =
        static_cast<std::size_t>(std::distance(mount.host.begin(), mount.host.end()));
    if (best == nullptr || depth > bestDepth) {
      best = &mount;
      bestDepth = depth;
    }
  }
  if (best == nullptr) return std::nullopt;
  std::string dos = best->dos;
  auto it = host.begin();
  // Skips the mount's own components. With "/a" as "C:\" and "/a/b" as "C:\TELRA", the depths are
  // 2 and 3, the root counting as one, so "/a/b/c.txt" becomes "C:\TELRA\C.TXT".
  std::advance(it, static_cast<std::ptrdiff_t>(bestDepth));
  for (; it != host.end(); ++it) {
    const std::string name = it->string();
    if (name.empty()) continue;
    if (!IsValidDosName(name)) return std::nullopt;
    if (dos.back() != '\\') dos += '\\';
    dos += AnsiUpperCopy(name);
  }
  if (dos.size() > kMaxDosPathLength) return std::nullopt;
  return dos;
}

}  // namespace kernel
