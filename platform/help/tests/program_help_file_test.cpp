// The program's own help file, res/DAVEDEZ.HLP: it must read without
// complaint, open at its contents topic, and let a user reach every topic
// from there by following links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/help/help_file.h"
#include "testing/files/source_tree.h"

namespace help {
namespace {

TEST(ProgramHelpFileTest, ReadsAndReachesEveryTopicFromTheContents) {
  const auto path = telra_testing::SourcePath("res/DAVEDEZ.HLP");
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  const std::string bytes(std::istreambuf_iterator<char>(in), {});

  auto parsed = ParseHelpFile(bytes);
  if (auto* problem = std::get_if<HelpFileProblem>(&parsed)) {
    FAIL() << DescribeHelpFileError(problem->error) << " at line " << problem->line;
  }
  const HelpFile& file = std::get<HelpFile>(parsed);
  EXPECT_EQ(file.title, "Kestrane Telra Clock Help");
  EXPECT_EQ(file.topics[file.contents].id, "contents");

  std::set<std::size_t> reached{file.contents};
  std::vector<std::size_t> pending{file.contents};
  while (!pending.empty()) {
    const HelpTopic& topic = file.topics[pending.back()];
    pending.pop_back();
    for (const HelpBlock& block : topic.blocks) {
      for (const HelpSpan& span : block.spans) {
        if (!span.IsLink()) continue;
        const std::size_t target = *file.FindTopic(span.target);
        if (reached.insert(target).second) pending.push_back(target);
      }
    }
  }
  for (std::size_t i = 0; i < file.topics.size(); ++i) {
    EXPECT_TRUE(reached.count(i)) << "no way to reach topic " << file.topics[i].id;
  }
}

}  // namespace
}  // namespace help
