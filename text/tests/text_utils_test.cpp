// The one-character and search utilities.
#include "text/text_utils.h"

#include <gtest/gtest.h>

namespace text {
namespace {

// Checks the one-character and search helpers at their edges: non-ASCII letters, empty texts and
// positions outside the text. E4 maps to C4, while F7, a sign amid the lower-case letters, and FF
// stay as they are.
TEST(TextUtils, UpperCharFollowsTheAnsiSet) {
  EXPECT_EQ(UpperChar('a'), 'A');
  EXPECT_EQ(UpperChar('Z'), 'Z');
  EXPECT_EQ(UpperChar('\xE4'), '\xC4');
  EXPECT_EQ(UpperChar('\xFF'), '\xFF');
  EXPECT_EQ(UpperChar('\xF7'), '\xF7');
  EXPECT_EQ(UpperChar(':'), ':');
}

TEST(TextUtils, Searches) {
  EXPECT_EQ(CharPos("dd'MM'", '\''), 2);
  EXPECT_EQ(CharPos("abc", 'A'), -1);
  // The terminator does not count as a character of the text.
  EXPECT_EQ(CharPos("", '\0'), -1);
  EXPECT_EQ(TextPos("dd dddd", "ddd"), 3);
  EXPECT_EQ(TextPos("dd", "ddd"), -1);
  EXPECT_EQ(TextPos("", "a"), -1);
  EXPECT_EQ(TextPos("a", ""), -1);
}

// The calls build on each other: index 3 equals the length of "axb" and appends, and deleting at 2
// works once, after which 2 is the length of "xb".
TEST(TextUtils, InsertAndDelete) {
  char text[8] = "ab";
  EXPECT_STREQ(InsertChar(text, 'x', 1), "axb");
  EXPECT_STREQ(InsertChar(text, 'y', 3), "axby");
  EXPECT_STREQ(InsertChar(text, 'z', 9), "axby");
  EXPECT_STREQ(InsertChar(text, 'z', -1), "axby");
  EXPECT_STREQ(DeleteChar(text, 0), "xby");
  EXPECT_STREQ(DeleteChar(text, 2), "xb");
  EXPECT_STREQ(DeleteChar(text, 2), "xb");
  EXPECT_STREQ(DeleteChar(text, -1), "xb");
}

}  // namespace
}  // namespace text
