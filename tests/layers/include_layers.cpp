// Reading the layer table and walking the tree's includes.
#include "tests/layers/include_layers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

namespace layers {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

bool IsSource(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".cpp" || extension == ".h" || extension == ".cc" || extension == ".hpp" ||
         extension == ".c";
}

struct Include {
  std::string header;
  bool angled = false;  // <...> rather than "..."
};

// The header named by a line `#include "..."` or `#include <...>`, or
// nothing.
std::optional<Include> IncludeOf(std::string_view line) {
  const auto skipBlanks = [&line] {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  };
  skipBlanks();
  if (line.empty() || line[0] != '#') return std::nullopt;
  line.remove_prefix(1);
  skipBlanks();
  constexpr std::string_view kInclude = "include";
  if (line.substr(0, kInclude.size()) != kInclude) return std::nullopt;
  line.remove_prefix(kInclude.size());
  skipBlanks();
  if (line.empty() || (line[0] != '"' && line[0] != '<')) return std::nullopt;
  const bool angled = line[0] == '<';
  const auto end = line.find(angled ? '>' : '"', 1);
  if (end == std::string_view::npos) return std::nullopt;
  return Include{std::string(line.substr(1, end - 1)), angled};
}

bool IsSkippedFolder(const fs::path& folder) {
  const std::string name = folder.filename().string();
  return (!name.empty() && name[0] == '.') || name == "node_modules" ||
         fs::exists(folder / "CMakeCache.txt");
}

}  // namespace

LayerTable LayerTable::Parse(std::string_view text, std::vector<std::string>& errors) {
  std::map<std::string, std::vector<std::string>> declared;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string content = Trimmed(line.substr(0, line.find('#')));
    if (content.empty()) continue;
    const auto colon = content.find(':');
    const std::string folder = Trimmed(content.substr(0, colon));
    if (colon == std::string::npos || folder.empty()) {
      errors.push_back("line " + std::to_string(number) + ": not \"FOLDER: FOLDER...\"");
      continue;
    }
    if (declared.count(folder) != 0) {
      errors.push_back("line " + std::to_string(number) + ": " + folder + " listed twice");
    }
    std::vector<std::string>& uses = declared[folder];
    std::istringstream words(content.substr(colon + 1));
    for (std::string word; words >> word;) uses.push_back(word);
  }

  // A folder's tests/ and demo/ may use the folder, unless listed otherwise.
  const auto listed = declared;
  for (const auto& entry : listed) {
    if (entry.first == ".") continue;
    for (const char* sub : {"/tests", "/demo"}) {
      declared.try_emplace(entry.first + sub, std::vector<std::string>{entry.first});
    }
  }

  LayerTable table;
  // Depth first, with the folders on the current path to find a cycle.
  std::set<std::string> onPath;
  const std::function<const std::set<std::string>&(const std::string&)> close =
      [&](const std::string& folder) -> const std::set<std::string>& {
    const auto done = table.m_uses.find(folder);
    if (done != table.m_uses.end()) return done->second;
    std::set<std::string> uses{folder};
    onPath.insert(folder);
    for (const std::string& used : declared[folder]) {
      if (declared.count(used) == 0) {
        errors.push_back(folder + ": uses " + used + ", which is not listed");
      } else if (onPath.count(used) != 0) {
        errors.push_back(folder + ": uses " + used + ", which uses it in turn (a cycle)");
      } else {
        const std::set<std::string>& below = close(used);
        uses.insert(below.begin(), below.end());
      }
    }
    onPath.erase(folder);
    return table.m_uses[folder] = std::move(uses);
  };
  for (const auto& entry : declared) close(entry.first);
  return table;
}

std::string LayerTable::FolderOf(std::string_view path) const {
  if (path.find('/') == std::string_view::npos) return m_uses.count(".") != 0 ? "." : "";
  std::string best;
  for (const auto& entry : m_uses) {
    const std::string& folder = entry.first;
    if (path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
        path[folder.size()] == '/' && folder.size() > best.size()) {
      best = folder;
    }
  }
  return best;
}

bool LayerTable::MayUse(const std::string& from, const std::string& to) const {
  const auto uses = m_uses.find(from);
  return uses != m_uses.end() && uses->second.count(to) != 0;
}

IncludeReport CheckIncludes(const fs::path& root, const LayerTable& table) {
  IncludeReport report;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->is_directory()) {
      if (IsSkippedFolder(it->path())) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !IsSource(it->path())) continue;
    const std::string file = fs::relative(it->path(), root).generic_string();
    const std::string from = table.FolderOf(file);
    if (from.empty()) {
      report.problems.push_back(file + ": in no folder of the layer table");
      continue;
    }
    ++report.filesChecked;
    std::ifstream stream(it->path());
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
      const std::optional<Include> include = IncludeOf(line);
      if (!include) continue;
      const std::string& included = include->header;
      const std::string where = file + ":" + std::to_string(number) + ": includes ";
      if (include->angled) {
        // The root is on every target's include path, so the compiler finds
        // the tree's headers in brackets too: those are held to the table
        // as well. Anything else in brackets is the system's.
        if (!fs::is_regular_file(root / included)) continue;
        report.problems.push_back(where + "<" + included +
                                  ">, a header of the tree: name it in quotes");
      } else if (!fs::exists(root / included)) {
        // Our includes name the header from the tree's root.
        report.problems.push_back(where + "\"" + included +
                                  "\", which is not a path from the tree's root");
        continue;
      }
      const std::string to = table.FolderOf(included);
      if (!table.MayUse(from, to)) report.violations.push_back({file, number, included, from, to});
    }
  }
  return report;
}

}  // namespace layers
