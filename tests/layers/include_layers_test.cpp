// The include check on the tree against docs/layers.txt, and on a small
// tree of its own that holds each kind of fault it must find.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/layers/include_layers.h"

namespace {

namespace fs = std::filesystem;

// Runs the include check twice over: on the project's own tree with its real table, and on a small
// tree written to a temporary directory, where the expected violations and problems are known
// exactly. A last test feeds Parse tables with one fault each. SmallTree owns the temporary
// directory; its test parses a table, writes the files, then calls CheckIncludes and compares
// sorted results.
std::string ReadText(const fs::path& path) {
  // A file that cannot be opened reads as empty text, which parses without errors into an empty
  // table; the count of checked files then stays 0 and fails the test.
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, closed at the end of the statement, so the text is written out
  // before CheckIncludes reads it.
  std::ofstream(path) << text;
}

TEST(IncludeLayers, EveryIncludeOfTheTreeKeepsToTheLayerTable) {
  const fs::path root = TELRA_SOURCE_DIR;
  std::vector<std::string> errors;
  const layers::LayerTable table =
      layers::LayerTable::Parse(ReadText(root / "docs/layers.txt"), errors);
  // ADD_FAILURE does not end the test, so one run lists every fault of the table and the tree.
  for (const std::string& error : errors) ADD_FAILURE() << "docs/layers.txt: " << error;

  const layers::IncludeReport report = layers::CheckIncludes(root, table);
  // Guards against passing with nothing checked, as with a wrong root.
  EXPECT_GT(report.filesChecked, 100);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  for (const layers::Violation& v : report.violations) {
    ADD_FAILURE() << v.file << ":" << v.line << ": includes \"" << v.included
                  << "\": " << v.fromFolder << " may not use "
                  << (v.toFolder.empty() ? "(no folder)" : v.toFolder) << " (docs/layers.txt)";
  }
}

class SmallTree : public testing::Test {
 protected:
  SmallTree() {
    std::string pattern = (fs::temp_directory_path() / "telra-layers-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and m_root can be set only
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
    m_root = pattern;
  }
  ~SmallTree() override {
    std::error_code error;
    // The overload with an error code reports a failed removal there instead of throwing out of a
    // destructor.
    fs::remove_all(m_root, error);
  }
  fs::path m_root;
};

TEST_F(SmallTree, WrongIncludesAndFilesOutsideTheTableAreFound) {
  std::vector<std::string> errors;
  // high does not list low, yet high.h below may include low/low.h: the right comes through
  // middle. high/tests has no row and gets high by implication.
  const layers::LayerTable table = layers::LayerTable::Parse(
      "# a comment\nlow:\nmiddle: low\nhigh: middle  # high uses low too\n.: high\n", errors);
  EXPECT_TRUE(errors.empty());
  WriteText(m_root / "low/low.h", "#pragma once\n");
  WriteText(m_root / "low/low.cpp", "#include \"low/low.h\"\n#include <vector>\n");
  WriteText(m_root / "middle/middle.h", "#include \"low/low.h\"\n");
  WriteText(m_root / "high/high.h", "#include \"low/low.h\"\n#include \"middle/middle.h\"\n");
  WriteText(m_root / "high/tests/fixture.h", "#include \"high/high.h\"\n");
  WriteText(m_root / "high/tests/high_test.cpp", "#include \"high/tests/fixture.h\"\n");
  WriteText(m_root / "main.cpp", "#include \"high/high.h\"\n");
  // The faults: upwards, into another folder's tests, a path not from the
  // root, a header of the tree in angle brackets (which the compiler finds
  // as well, the root being on every include path), and a file in no
  // folder of the table.
  WriteText(m_root / "low/up.cpp", "#include \"low/low.h\"\n  #  include \"middle/middle.h\"\n");
  WriteText(m_root / "low/angled.cpp", "#include <low/low.h>\n#include <middle/middle.h>\n");
  WriteText(m_root / "middle/test_use.cpp", "#include \"high/tests/fixture.h\"\n");
  // middle.h lies beside this file, but the path is looked up from the root, where there is none.
  WriteText(m_root / "middle/relative.cpp", "#include \"middle.h\"\n");
  WriteText(m_root / "other/other.cpp", "\n");
  // A build folder is left out whatever it holds.
  WriteText(m_root / "build/CMakeCache.txt", "");
  WriteText(m_root / "build/generated.cpp", "#include \"high/high.h\"\n");

  const layers::IncludeReport report = layers::CheckIncludes(m_root, table);
  std::vector<std::string> found;
  for (const layers::Violation& v : report.violations)
    found.push_back(v.file + ":" + std::to_string(v.line) + " " + v.fromFolder + "->" + v.toFolder);
  // The order of a directory walk is unspecified, so both lists are sorted before comparing.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found,
            (std::vector<std::string>{"low/angled.cpp:2 low->middle", "low/up.cpp:2 low->middle",
                                      "middle/test_use.cpp:1 middle->high/tests"}));
  std::vector<std::string> problems = report.problems;
  std::sort(problems.begin(), problems.end());
  // ASSERT rather than EXPECT, since the lines below index the four entries.
  ASSERT_EQ(problems.size(), 4u);
  // rfind with position 0 tests for a prefix, leaving the rest of the message free.
  EXPECT_EQ(problems[0].rfind("low/angled.cpp:1: includes <low/low.h>", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("low/angled.cpp:2: includes <middle/middle.h>", 0), 0u)
      << problems[1];
  EXPECT_EQ(problems[2].rfind("middle/relative.cpp:1: includes \"middle.h\"", 0), 0u)
      << problems[2];
  EXPECT_EQ(problems[3], "other/other.cpp: in no folder of the layer table");
  // Seven correct files and four faulty ones: other/other.cpp is reported before it is counted,
  // and build is never entered.
  EXPECT_EQ(report.filesChecked, 11);
}

// Each case compares the first error with a fragment. Parse reports faults of the rows before
// those of the closing step, and closes folders in sorted order, so which error comes first is
// fixed.
TEST(IncludeLayers, TablesThatCannotHoldAreRefused) {
  const struct {
    const char* table;
    const char* error;
  } kCases[] = {
      {"a: b\n", "a: uses b, which is not listed"},
      {"a: b\nb: a\n", "which uses it in turn (a cycle)"},
      {"a:\na:\n", "line 2: a listed twice"},
      {"just words\n", "line 1: not \"FOLDER: FOLDER...\""},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> errors;
    layers::LayerTable::Parse(c.table, errors);
    ASSERT_FALSE(errors.empty()) << c.table;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.table << " gave: " << errors[0];
  }
}

}  // namespace
