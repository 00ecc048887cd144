// Word wrapping of help text with a font of fixed 8-pixel characters, so
// every position can be worked out by hand; and random paragraphs checked
// for the wrapping's invariants.
#include "platform/help/help_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace help {
namespace {

// Lays out small help texts with a measuring function of fixed character width and compares the
// runs with positions worked out by hand. Metrics sets the geometry, LayOutBlocks makes the
// layout, and Runs turns it into comparable values while checking the widths. Other tests ask for
// the link under a point, leave the text too little room, or check random paragraphs against rules
// instead of fixed positions.
constexpr int kCharWidth = 8;
const MeasureText kFixed = [](std::string_view text) {
  return static_cast<int>(text.size()) * kCharWidth;
};

// The left edge is not 0, so a position that forgot the margin would show: a line of width 80 ends
// at x 84.
LayoutMetrics Metrics(int width) {
  LayoutMetrics metrics;
  metrics.left = 4;
  metrics.width = width;
  metrics.lineHeight = 16;
  metrics.paragraphGap = 8;
  metrics.bulletIndent = 16;
  return metrics;
}

HelpBlock Paragraph(std::vector<HelpSpan> spans) {
  return HelpBlock{BlockKind::Paragraph, std::move(spans)};
}

// Leaves out the width, which Runs checks for itself. link is an index into linkTargets, or -1 for
// plain text.
struct Placed {
  int x;
  int y;
  std::string text;
  int link;
  friend bool operator==(const Placed&, const Placed&) = default;
};

std::vector<Placed> Runs(const TopicLayout& layout) {
  std::vector<Placed> runs;
  for (const LaidOutRun& run : layout.runs) {
    EXPECT_EQ(run.width, kFixed(run.text)) << run.text;
    runs.push_back(Placed{run.x, run.y, run.text, run.link});
  }
  return runs;
}

// The blank at a line break belongs to no run, and a run also ends where a link does: the comma
// touches "dialog" at 4 + 6 * 8 = 52. With "dialog," taking 7 characters, " then" would make 12,
// so it moves down.
TEST(HelpLayoutTest, WrapsAtBlanksAndKeepsALinkOfSeveralWordsInOneRun) {
  // 10 characters a line: "See the" | "setup" + " dialog" joined as one link run
  // would pass the edge, so the link breaks after "setup".
  const TopicLayout layout =
      LayOutBlocks({Paragraph({{"See the ", ""}, {"setup dialog", "setup"}, {", then OK.", ""}})},
                   Metrics(80), kFixed);
  EXPECT_EQ(Runs(layout), (std::vector<Placed>{
                              {4, 0, "See the", -1},
                              {4, 16, "setup", 0},
                              {4, 32, "dialog", 0},
                              {52, 32, ",", -1},
                              {4, 48, "then OK.", -1},
                          }));
  EXPECT_EQ(layout.linkTargets, std::vector<std::string>{"setup"});
  EXPECT_EQ(layout.height, 64 + 8);
  // From the top of the link's first line to the bottom of its last: "setup" starts at 16,
  // "dialog" ends at 32 + 16.
  EXPECT_EQ(layout.LinkSpan(0), std::make_pair(16, 48));
}

TEST(HelpLayoutTest, FindsTheLinkUnderAPoint) {
  const TopicLayout layout = LayOutBlocks(
      {Paragraph({{"Go to ", ""}, {"the map", "map"}, {" or ", ""}, {"ticker", "ticker"}})},
      Metrics(400), kFixed);
  ASSERT_EQ(layout.linkTargets, (std::vector<std::string>{"map", "ticker"}));
  // "Go to " is 6 characters: "the map" runs from x 52 to 108, the blank included.
  EXPECT_EQ(layout.LinkAt({52, 0}), 0);
  EXPECT_EQ(layout.LinkAt({80, 15}), 0);  // the blank inside the link
  // The right edge is exclusive: 107 is the link's last pixel, 108 is already outside.
  EXPECT_EQ(layout.LinkAt({107, 8}), 0);
  EXPECT_EQ(layout.LinkAt({108, 8}), std::nullopt);  // the blank after it
  EXPECT_EQ(layout.LinkAt({51, 8}), std::nullopt);
  EXPECT_EQ(layout.LinkAt({60, 16}), std::nullopt);  // below the line
  EXPECT_EQ(layout.LinkAt({150, 8}), 1);
}

// The indent is taken off the width too: 96 - 16 leaves 80 pixels, ten characters, so the text
// breaks after "two". The paragraph below starts after two lines and the gap, 32 + 8 = 40.
TEST(HelpLayoutTest, BulletsHangTheirTextBesideTheBullet) {
  const TopicLayout layout = LayOutBlocks(
      {HelpBlock{BlockKind::Bullet, {{"one two three", ""}}}, Paragraph({{"after", ""}})},
      Metrics(96), kFixed);
  EXPECT_EQ(Runs(layout), (std::vector<Placed>{
                              {4, 0, std::string(kBullet), -1},
                              {20, 0, "one two", -1},
                              {20, 16, "three", -1},
                              {4, 40, "after", -1},
                          }));
}

TEST(HelpLayoutTest, ExampleLinesAreIndentedAndFollowEachOtherWithoutAGap) {
  const TopicLayout layout = LayOutBlocks(
      {HelpBlock{BlockKind::Example, {{"[TelraClock]", ""}}},
       HelpBlock{BlockKind::Example, {{"LocalZone=  8", ""}}}, Paragraph({{"after", ""}})},
      Metrics(400), kFixed);
  EXPECT_EQ(Runs(layout), (std::vector<Placed>{
                              {20, 0, "[TelraClock]", -1},
                              {20, 16, "LocalZone=  8", -1},  // an example keeps its blanks
                              {4, 40, "after", -1},
                          }));
}

TEST(HelpLayoutTest, CutsAWordWiderThanTheLine) {
  // A multiple of the ten characters that fit, so the last piece fills its line and "b" must stand
  // alone in the last run.
  const std::string word(100000, 'w');
  const TopicLayout layout =
      LayOutBlocks({Paragraph({{"a " + word + " b", ""}})}, Metrics(80), kFixed);
  std::size_t letters = 0;
  for (const LaidOutRun& run : layout.runs) {
    EXPECT_LE(run.x + run.width, 4 + 80);
    letters += run.text.size();
  }
  EXPECT_EQ(letters, word.size() + 2);
  EXPECT_EQ(layout.runs.front().text, "a");
  EXPECT_EQ(layout.runs[1].text, std::string(10, 'w'));
  EXPECT_EQ(layout.runs[1].y, 16);
  EXPECT_EQ(layout.runs.back().text, "b");
}

// Width 0 fits nothing, so each line has to take one character anyway for the layout to get ahead.
// The blank uses up no line: "d" follows "c" directly, at y 48.
TEST(HelpLayoutTest, NoRoomAtAllStillEndsWithOneCharacterALine) {
  const TopicLayout layout = LayOutBlocks({Paragraph({{"abc de", ""}})}, Metrics(0), kFixed);
  EXPECT_EQ(Runs(layout), (std::vector<Placed>{{4, 0, "a", -1},
                                               {4, 16, "b", -1},
                                               {4, 32, "c", -1},
                                               {4, 48, "d", -1},
                                               {4, 64, "e", -1}}));
}

// Random paragraphs of plain words and links at random widths: the runs
// stay inside the width (unless one character is wider), never overlap on
// a line, and give back the words in their order.
TEST(HelpLayoutTest, RandomParagraphsKeepTheWrappingInvariants) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 200; ++round) {
    std::vector<HelpSpan> spans;
    std::string expected;
    const int spanCount = 1 + static_cast<int>(random() % 8);
    for (int s = 0; s < spanCount; ++s) {
      std::string text;
      const int words = 1 + static_cast<int>(random() % 6);
      for (int w = 0; w < words; ++w) {
        if (!text.empty()) text += ' ';
        text += std::string(1 + random() % 14, static_cast<char>('a' + random() % 26));
      }
      const bool link = random() % 3 == 0;
      // Later spans open with a blank, so that words of neighbouring spans do not run together.
      if (!spans.empty()) text = " " + text;
      spans.push_back(HelpSpan{text, link ? "t" : ""});
      expected += text;
    }
    const int width = static_cast<int>(random() % 200);
    const TopicLayout layout = LayOutBlocks({Paragraph(spans)}, Metrics(width), kFixed);

    std::istringstream words(expected);
    std::string all;
    // Blanks are left out on both sides of the comparison, since those at line breaks are dropped.
    // What it proves is that no letter is lost, doubled or out of order.
    for (std::string word; words >> word;) all += word;
    std::string laid;
    for (std::size_t i = 0; i < layout.runs.size(); ++i) {
      const LaidOutRun& run = layout.runs[i];
      for (char c : run.text) {
        if (c != ' ') laid += c;
      }
      // A single character may stick out of a line narrower than itself; a longer run could have
      // been split and so must fit.
      if (run.text.size() > 1) {
        EXPECT_LE(run.x + run.width, 4 + std::max(width, 1)) << run.text;
      }
      if (i > 0 && layout.runs[i - 1].y == run.y) {
        EXPECT_GE(run.x, layout.runs[i - 1].x + layout.runs[i - 1].width);
      }
    }
    EXPECT_EQ(laid, all);
  }
}

}  // namespace
}  // namespace help
