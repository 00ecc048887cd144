// The list box model: sorted and unsorted insertion, selection kept on the
// same entry through edits, prefix search, scrolling and key navigation.
#include <gtest/gtest.h>

#include "platform/user/controls/list_box_model.h"
#include "platform/user/user.h"

namespace user {
namespace {

// Copies the entries' texts in index order. The index stays below Count, since Item answers a null
// pointer past the last entry.
std::vector<std::string> Texts(const ListBoxModel& model) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(model.Count()));
  for (int i = 0; i < model.Count(); ++i) texts.push_back(model.Item(i)->text);
  return texts;
}

TEST(ListBoxOrder, PunctuationThenAccentedThenDigitsThenLettersIgnoringCase) {
  ListBoxModel model(true);
  for (const char* text :
       {"beta", "Alpha", "9lives", "(paren", "\xC9t\xE9", "alpha", "Zulu", "abc"})
    model.Add(text);
  // "abc" precedes "Alpha" because b comes before l once case is ignored. "Alpha" and "alpha"
  // compare equal and stay in the order they were added.
  EXPECT_EQ(Texts(model), (std::vector<std::string>{"(paren", "\xC9t\xE9", "9lives", "abc", "Alpha",
                                                    "alpha", "beta", "Zulu"}));
  EXPECT_LT(CompareListBoxText("Seattle", "seattlex"), 0);
  EXPECT_EQ(CompareListBoxText("ROME", "rome"), 0);
}

TEST(ListBoxModel, AddReturnsSortedIndexAndInsertNeverSorts) {
  ListBoxModel sorted(true);
  EXPECT_EQ(sorted.Add("m"), 0);
  EXPECT_EQ(sorted.Add("z"), 1);
  EXPECT_EQ(sorted.Add("a"), 0);
  EXPECT_EQ(sorted.Insert(-1, "b"), 3);  // appended, out of order
  // The list holds four entries, so index 9 is refused and the check below finds "x" nowhere.
  EXPECT_EQ(sorted.Insert(9, "x"), ListBoxModel::kNone);
  EXPECT_EQ(Texts(sorted), (std::vector<std::string>{"a", "m", "z", "b"}));

  ListBoxModel plain;
  plain.Add("z");
  EXPECT_EQ(plain.Add("a"), 1);
}

TEST(ListBoxModel, SelectionFollowsItsEntryThroughInsertAndDelete) {
  ListBoxModel model;
  for (const char* text : {"a", "b", "c", "d"}) model.Add(text);
  // An assertion, because the selection checks that follow mean nothing unless "c" is selected.
  ASSERT_TRUE(model.Select(2));  // "c"
  model.Insert(0, "first");
  EXPECT_EQ(model.Selection(), 3);
  // Delete answers the number of entries left, here 5 - 1 = 4, and "c" slides from index 3 to 2.
  EXPECT_EQ(model.Delete(1), 4);  // "a" goes
  EXPECT_EQ(model.Selection(), 2);
  EXPECT_EQ(model.Item(model.Selection())->text, "c");
  // Deleting the selected entry clears the selection instead of passing it to the entry that takes
  // its index.
  EXPECT_EQ(model.Delete(2), 3);
  EXPECT_EQ(model.Selection(), ListBoxModel::kNone);
  EXPECT_EQ(model.Delete(7), ListBoxModel::kNone);

  // Three entries are left, so 3 is one past the last. Of the negative indexes tried here, -1 is
  // accepted as clearing the selection and -2 is refused.
  EXPECT_FALSE(model.Select(3));
  EXPECT_TRUE(model.Select(-1));
  EXPECT_FALSE(model.Select(-2));
  // An entry is selected first so that the check after Reset can tell a cleared selection from one
  // that was never made.
  model.Select(0);
  model.Reset();
  EXPECT_EQ(model.Count(), 0);
  EXPECT_EQ(model.Selection(), ListBoxModel::kNone);
}

TEST(ListBoxModel, PrefixSearchStartsAfterTheGivenEntryAndGoesRound) {
  ListBoxModel model;
  for (const char* text : {"Paris", "Perth", "Rome", "paramaribo"}) model.Add(text);
  EXPECT_EQ(model.FindPrefix(-1, "pa"), 0);
  // The search begins at entry 1, passes "Perth" and "Rome" and finds "paramaribo". From entry 3
  // it wraps round to 0.
  EXPECT_EQ(model.FindPrefix(0, "PA"), 3);
  EXPECT_EQ(model.FindPrefix(3, "pa"), 0);
  EXPECT_EQ(model.FindPrefix(-1, "x"), ListBoxModel::kNone);
  EXPECT_EQ(model.FindPrefix(1, ""), 2);
  model.Select(0);
  // The search starts after the selected entry, so 'p' moves on from "Paris" to "Perth" instead of
  // finding "Paris" again.
  EXPECT_EQ(model.CharacterTarget('p'), 1);
  EXPECT_EQ(model.CharacterTarget('R'), 2);
}

TEST(ListBoxModel, TopStaysWithinTheLastFullPage) {
  ListBoxModel model;
  for (int i = 0; i < 10; ++i) model.Add(std::to_string(i));
  model.SetVisibleRows(4);
  model.SetTop(9);
  // With ten entries and four rows the last full page starts at 10 - 4 = 6.
  EXPECT_EQ(model.Top(), 6);
  model.SetTop(-3);
  EXPECT_EQ(model.Top(), 0);
  // Rows 0 to 3 are shown, and the list scrolls just far enough to put entry 5 in the last row: 5
  // - 4 + 1 = 2.
  model.ScrollIntoView(5);
  EXPECT_EQ(model.Top(), 2);
  model.ScrollIntoView(1);
  EXPECT_EQ(model.Top(), 1);
  model.ScrollIntoView(3);  // already shown
  EXPECT_EQ(model.Top(), 1);
  // Entries go from the end so that each index is still valid. Five remain, and 5 - 4 = 1 still
  // allows the top at 1; the next deletion forces it to 0.
  model.Delete(9);
  model.Delete(8);
  model.Delete(7);
  model.Delete(6);
  model.Delete(5);
  EXPECT_EQ(model.Top(), 1);
  model.Delete(4);
  EXPECT_EQ(model.Top(), 0);
}

TEST(ListBoxModel, NavigationKeys) {
  ListBoxModel model;
  for (int i = 0; i < 10; ++i) model.Add(std::to_string(i));
  model.SetVisibleRows(4);
  struct Case {
    int selection;
    WORD key;
    int expected;
  };
  // A page moves by the visible rows less one: from 5, Page Down goes to 8 and Page Up to 2, and
  // both stop at the ends of the list. With nothing selected, Down and Up both go to entry 0. Tab
  // does not navigate and gives -1.
  const Case cases[] = {
      {-1, VK_DOWN, 0}, {-1, VK_UP, 0},   {-1, VK_END, 9},  {0, VK_UP, 0},   {0, VK_DOWN, 1},
      {9, VK_DOWN, 9},  {5, VK_LEFT, 4},  {5, VK_RIGHT, 6}, {5, VK_NEXT, 8}, {8, VK_NEXT, 9},
      {5, VK_PRIOR, 2}, {1, VK_PRIOR, 0}, {5, VK_HOME, 0},  {5, VK_END, 9},  {5, VK_TAB, -1},
  };
  for (const Case& c : cases) {
    // The target is counted from the current selection, so each row sets its own; -1 clears what
    // the row before left.
    model.Select(c.selection);
    EXPECT_EQ(model.NavigationTarget(c.key), c.expected)
        << "from " << c.selection << " key " << c.key;
  }
  ListBoxModel empty;
  EXPECT_EQ(empty.NavigationTarget(VK_DOWN), ListBoxModel::kNone);
}

TEST(ListBoxModel, ItemDataBelongsToItsEntry) {
  ListBoxModel model(true);
  model.Add("b");
  ASSERT_TRUE(model.SetData(0, 0xBEEF));
  // "a" sorts before "b" and pushes it to index 1. The value must move along with "b", and the new
  // entry must start with 0.
  model.Add("a");
  EXPECT_EQ(model.Item(1)->data, 0xBEEFu);
  EXPECT_EQ(model.Item(0)->data, 0u);
  EXPECT_FALSE(model.SetData(2, 1));
  EXPECT_EQ(model.Item(2), nullptr);
}

}  // namespace
}  // namespace user
