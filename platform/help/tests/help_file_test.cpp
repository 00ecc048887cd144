// The help file reader over a good file and a table of bad ones: every bad
// input is refused with its reason and line, never accepted in part.
#include "platform/help/help_file.h"
#include "testing/files/files.h"
#include "testing/files/source_tree.h"

#include <gtest/gtest.h>

#include <string>

namespace help {
namespace {

// Fixtures lie in the tests' data folder; a missing one reads as empty and fails the test using it.
std::string ReadFixture(const std::string& name) {
  return telra_testing::ReadFile(telra_testing::SourcePath("platform/help/tests/data/" + name));
}

// Records a failure and returns an empty file, because gtest's fatal assertions cannot be used in
// a function that returns a value. The message gives the parser's reason and line.
HelpFile ParseGood(std::string_view bytes) {
  auto parsed = ParseHelpFile(bytes);
  if (auto* problem = std::get_if<HelpFileProblem>(&parsed)) {
    ADD_FAILURE() << DescribeHelpFileError(problem->error) << " at line " << problem->line;
    return {};
  }
  return std::get<HelpFile>(std::move(parsed));
}

TEST(HelpFileTest, ReadsEveryPartOfTheSampleFile) {
  const HelpFile file = ParseGood(ReadFixture("sample.hlp"));
  // Fatal, unlike the checks after it, since both topics are indexed below.
  ASSERT_EQ(file.topics.size(), 2u);
  EXPECT_EQ(file.title, "Sample Help");
  EXPECT_EQ(file.contents, 1u);  // @contents names the second topic

  const HelpTopic& first = file.topics[0];
  EXPECT_EQ(first.id, "first");
  EXPECT_EQ(first.title, "First Topic");
  EXPECT_EQ(first.context, 7u);
  ASSERT_EQ(first.blocks.size(), 4u);

  // Lines of one paragraph are joined with a blank; CR LF ends lines.
  EXPECT_EQ(first.blocks[0].kind, BlockKind::Paragraph);
  // Spans are compared by text and target together; an empty target stands for plain text.
  EXPECT_EQ(first.blocks[0].spans, (std::vector<HelpSpan>{{"One line and its continuation.", ""}}));

  // A link keeps the target as written; the lookup ignores case.
  EXPECT_EQ(first.blocks[1].spans,
            (std::vector<HelpSpan>{{"See ", ""}, {"the index", "INDEX"}, {", please.", ""}}));

  EXPECT_EQ(first.blocks[2].kind, BlockKind::Bullet);
  EXPECT_EQ(first.blocks[2].spans,
            (std::vector<HelpSpan>{{"A bullet with a ", ""}, {"link", "first"}}));

  // Escapes give the character; a backslash before anything else stays.
  EXPECT_EQ(first.blocks[3].kind, BlockKind::Bullet);
  // The doubled backslashes are C++ spelling: the expected text holds single ones, in the path as
  // well as before the bar.
  EXPECT_EQ(first.blocks[3].spans,
            (std::vector<HelpSpan>{
                {"Another; C:\\WINDOWS\\TELRA.INI keeps {braces} and \\ and |.", ""}}));

  // Indented lines are examples, one block each, never joined.
  const HelpTopic& index = file.topics[1];
  ASSERT_EQ(index.blocks.size(), 4u);
  EXPECT_EQ(index.blocks[1].kind, BlockKind::Example);
  // The two blanks after the equals sign must survive, while the indent that marked the line as an
  // example is gone.
  EXPECT_EQ(index.blocks[1].spans, (std::vector<HelpSpan>{{"LocalZone=  8", ""}}));
  EXPECT_EQ(index.blocks[2].kind, BlockKind::Example);
  EXPECT_EQ(index.blocks[2].spans, (std::vector<HelpSpan>{{"[TelraClock]", ""}}));
  EXPECT_EQ(index.blocks[3].kind, BlockKind::Paragraph);

  // The result is an optional index, so a failed lookup compares unequal to 0 and fails the check
  // instead of passing as the first topic.
  EXPECT_EQ(file.FindTopic("FIRST"), 0u);
  EXPECT_EQ(file.FindContext(7), 0u);
  EXPECT_FALSE(file.FindContext(8));
}

TEST(HelpFileTest, ContentsIsTheFirstTopicUnlessNamed) {
  // With neither @contents nor @title in the input, both fields must fall back: to index 0 and to
  // an empty string.
  const HelpFile file = ParseGood("@topic a A\ntext\n@topic b B\n");
  EXPECT_EQ(file.contents, 0u);
  EXPECT_EQ(file.title, "");
}

TEST(HelpFileTest, LineEndsOfEveryKindAndTheDosEndMark) {
  // "\n", "\r\n" and a lone "\r" each end a line; a blank line between
  // them ends the paragraph; the DOS end mark at the end is dropped.
  const HelpFile file = ParseGood("@topic a A\rone\r\ntwo\n\rthree\x1A");
  // The lone CR ends the topic line, and CR LF parts "one" from "two" within a paragraph. In
  // "\n\r" the LF ends "two" and the CR ends an empty line, so "three" starts a second block.
  ASSERT_EQ(file.topics[0].blocks.size(), 2u);
  EXPECT_EQ(file.topics[0].blocks[0].spans[0].text, "one two");
  EXPECT_EQ(file.topics[0].blocks[1].spans[0].text, "three");
}

TEST(HelpFileTest, AcceptsLongLinesAndWindowsAnsiText) {
  // Longer than a 16-bit count can hold, so a length cut to 16 bits would show up in the size
  // check.
  const std::string longLine(100000, 'x');
  const HelpFile file = ParseGood("@topic a Caf\xE9\n" + longLine + "\n");
  // The byte E9 followed by a line end is not valid UTF-8; it must come through unchanged as a
  // single byte.
  EXPECT_EQ(file.topics[0].title, "Caf\xE9");
  EXPECT_EQ(file.topics[0].blocks[0].spans[0].text.size(), longLine.size());
}

// One refused input with the expected answer. The bytes are a std::string because a case may
// contain a NUL. Lines count from 1, and 0 goes with errors that concern the file as a whole, such
// as having no topics or being too large.
struct BadCase {
  // Becomes part of the gtest test name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::string bytes;
  HelpFileError error;
  std::size_t line;
};

// Adds nothing to gtest's class but the parameter type, which ties the test below to the table.
class BadHelpFileTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadHelpFileTest, IsRefusedWithItsReasonAndLine) {
  const BadCase& bad = GetParam();
  auto parsed = ParseHelpFile(bad.bytes);
  // Must be fatal: std::get on the next line throws if the input was accepted.
  ASSERT_TRUE(std::holds_alternative<HelpFileProblem>(parsed)) << bad.name;
  const HelpFileProblem problem = std::get<HelpFileProblem>(parsed);
  EXPECT_EQ(problem.error, bad.error) << DescribeHelpFileError(problem.error);
  EXPECT_EQ(problem.line, bad.line);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadHelpFileTest,
    testing::Values(
        BadCase{"empty", "", HelpFileError::NoTopics, 0},
        BadCase{"only_comments", "; nothing\n\n@title T\n", HelpFileError::NoTopics, 0},
        BadCase{"binary", ReadFixture("binary.hlp"), HelpFileError::NotText, 0},
        BadCase{"nul_inside", std::string("@topic a A\ntext\0more\n", 21), HelpFileError::NotText,
                0},
        BadCase{"too_large", "@topic a A\n" + std::string(kMaxHelpFileBytes, 'x'),
                HelpFileError::TooLarge, 0},
        BadCase{"text_first", "Hello\n@topic a A\n", HelpFileError::TextOutsideTopic, 1},
        BadCase{"unknown_directive", "@topic a A\n@bold on\n", HelpFileError::UnknownDirective, 2},
        BadCase{"topic_without_title", "@topic a\n", HelpFileError::BadTopicLine, 1},
        BadCase{"topic_without_id", "@topic\n", HelpFileError::BadTopicLine, 1},
        BadCase{"topic_bad_id", "@topic a/b Title\n", HelpFileError::BadTopicLine, 1},
        BadCase{"topic_long_id", "@topic " + std::string(33, 'i') + " Title\n",
                HelpFileError::BadTopicLine, 1},
        BadCase{"topic_long_title", "@topic a " + std::string(128, 't') + "\n",
                HelpFileError::BadTopicLine, 1},
        BadCase{"duplicate_topic", "@topic a A\n@topic A Again\n", HelpFileError::DuplicateTopic,
                2},
        BadCase{"empty_title", "@title\n@topic a A\n", HelpFileError::BadTitle, 1},
        BadCase{"context_outside", "@context 1\n@topic a A\n", HelpFileError::BadContext, 1},
        BadCase{"context_not_number", "@topic a A\n@context 1x\n", HelpFileError::BadContext, 2},
        BadCase{"context_too_big", "@topic a A\n@context 99999999999\n", HelpFileError::BadContext,
                2},
        BadCase{"context_twice", "@topic a A\n@context 1\n@context 2\n", HelpFileError::BadContext,
                3},
        BadCase{"context_shared", "@topic a A\n@context 1\n@topic b B\n@context 1\n",
                HelpFileError::DuplicateTopic, 4},
        BadCase{"link_unclosed", "@topic a A\nsee {a|a\n", HelpFileError::BadLink, 2},
        BadCase{"link_without_target", "@topic a A\nsee {a}\n", HelpFileError::BadLink, 2},
        BadCase{"link_empty_text", "@topic a A\nsee {|a}\n", HelpFileError::BadLink, 2},
        BadCase{"link_nested", "@topic a A\nsee {x {y|a}|a}\n", HelpFileError::BadLink, 2},
        BadCase{"link_two_bars", "@topic a A\nsee {x|a|a}\n", HelpFileError::BadLink, 2},
        BadCase{"stray_close", "@topic a A\nsee }\n", HelpFileError::BadLink, 2},
        BadCase{"link_across_lines", "@topic a A\nsee {x\n|a}\n", HelpFileError::BadLink, 2},
        BadCase{"link_to_nowhere", "@topic a A\n\n\nsee {x|b}\n", HelpFileError::UnknownTopic, 4},
        BadCase{"contents_to_nowhere", "@contents b\n@topic a A\n", HelpFileError::UnknownTopic, 1},
        BadCase{"truncated", ReadFixture("truncated.hlp"), HelpFileError::BadLink, 15}),
    [](const testing::TestParamInfo<BadCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace help
