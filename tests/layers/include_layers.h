// The include check: the table of docs/layers.txt (which folder may use
// which) and a walk over a source tree that finds every #include "..." or
// #include <...> whose header lies in the tree, in a folder the including
// file's folder may not use.
// The linker catches a wrong dependency only where a symbol is missing; a
// header of inline or constexpr code passes it, so this reads the includes.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

class LayerTable {
 public:
  // Parses the table; what is wrong with it (an unknown folder, a folder
  // listed twice, a cycle, a line of another form) goes to errors.
  static LayerTable Parse(std::string_view text, std::vector<std::string>& errors);

  // The folder that a path from the tree's root belongs to: the longest
  // one listed that holds it ("." for a file at the root), or its tests/
  // or demo/ folder; empty when none does.
  std::string FolderOf(std::string_view path) const;
  // Whether files of `from` may include those of `to`.
  bool MayUse(const std::string& from, const std::string& to) const;

 private:
  // Every folder with what it may use, itself and all below it included.
  std::map<std::string, std::set<std::string>> m_uses;
};

struct Violation {
  std::string file;  // from the tree's root
  int line = 0;
  std::string included;
  std::string fromFolder;
  std::string toFolder;
};

struct IncludeReport {
  std::vector<Violation> violations;
  // Files in no listed folder, quoted includes of files not in the tree,
  // and the tree's headers included in angle brackets.
  std::vector<std::string> problems;
  int filesChecked = 0;
};

// Checks the C and C++ sources under root, leaving out hidden folders,
// build folders (those that hold a CMakeCache.txt) and node_modules.
IncludeReport CheckIncludes(const std::filesystem::path& root, const LayerTable& table);

}  // namespace layers
