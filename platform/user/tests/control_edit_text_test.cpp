// The single-line edit's model: caret moves with and without Shift, typing
// over a selection, Backspace and Delete at the edges, and the limit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/user/controls/edit_text.h"

namespace user {
namespace {

using Motion = EditText::Motion;

// Text with "[" at the anchor and "|" at the caret ("|" alone when they meet).
// Built by appending pieces: GCC 12 warns falsely (-Wrestrict) on a
// string's insert once inlined in an optimised build.
std::string Picture(const EditText& edit) {
  const std::string& text = edit.Text();
  std::string picture;
  std::size_t from = 0;
  // Each call copies the text since the last mark and then adds the sign, so marks must come in
  // ascending order; a smaller position would wrap the unsigned length. For "abcd" with anchor 3
  // and caret 1, the marks at 1 and 3 give "a|bc[" and the tail adds "d".
  const auto mark = [&](std::size_t at, char sign) {
    picture.append(text, from, at - from);
    picture.push_back(sign);
    from = at;
  };
  if (!edit.HasSelection()) {
    mark(edit.Caret(), '|');
  } else {
    // The start and end of the selection are ordered by position, so only this comparison tells
    // which of the two carries the caret.
    const bool forward = edit.Caret() > edit.Anchor();
    mark(edit.SelectionStart(), forward ? '[' : '|');
    mark(edit.SelectionEnd(), forward ? '|' : '[');
  }
  picture.append(text, from);
  return picture;
}

// The text must be set before the selection, because SetText puts the caret back at the start and
// Select clamps to the text present.
EditText Made(const std::string& text, std::size_t anchor, std::size_t caret) {
  EditText edit;
  edit.SetText(text);
  edit.Select(anchor, caret);
  return edit;
}

struct Case {
  const char* name;
  EditText start;
  std::function<bool(EditText&)> act;  // what the action answers, where it answers
  std::string after;
  // Rows that leave this out expect true, which is also what the wrappers around actions without
  // an answer return.
  bool answer = true;
};

TEST(EditText, KeysAndTypingChangeTextCaretAndSelectionAsAnEditDoes) {
  // The inner lambda captures by value because it is called long after this call's parameters are
  // gone. Its constant true only satisfies the comparison with the expected answer.
  const auto move = [](Motion motion, bool extend) {
    return [=](EditText& edit) {
      edit.Move(motion, extend);
      return true;
    };
  };
  const auto type = [](const char* text) {
    return [=](EditText& edit) { return edit.Replace(text); };
  };
  const Case cases[] = {
      {"left moves one", Made("abc", 2, 2), move(Motion::Left, false), "a|bc"},
      {"left stops at the start", Made("abc", 0, 0), move(Motion::Left, false), "|abc"},
      {"right stops at the end", Made("abc", 3, 3), move(Motion::Right, false), "abc|"},
      {"left over a selection goes to its start", Made("abcd", 1, 3), move(Motion::Left, false),
       "a|bcd"},
      {"right over a selection goes to its end", Made("abcd", 3, 1), move(Motion::Right, false),
       "abc|d"},
      {"shift+left extends", Made("abcd", 3, 3), move(Motion::Left, true), "ab|c[d"},
      {"shift+right after shift+left shrinks", Made("abcd", 3, 2), move(Motion::Right, true),
       "abc|d"},
      {"shift+home selects to the start", Made("abcd", 2, 2), move(Motion::Home, true), "|ab[cd"},
      {"shift+end selects to the end", Made("abcd", 1, 1), move(Motion::End, true), "a[bcd|"},
      {"home drops the selection", Made("abcd", 1, 3), move(Motion::Home, false), "|abcd"},
      {"typing inserts at the caret", Made("ac", 1, 1), type("b"), "ab|c"},
      {"typing replaces the selection", Made("a big cat", 2, 5), type("fat"), "a fat| cat"},
      {"backspace removes before", Made("abc", 2, 2), [](EditText& e) { return e.Backspace(); },
       "a|c"},
      {"backspace at the start removes nothing", Made("abc", 0, 0),
       [](EditText& e) { return e.Backspace(); }, "|abc", false},
      {"backspace removes the selection only", Made("abcd", 3, 1),
       [](EditText& e) { return e.Backspace(); }, "a|d"},
      {"delete removes after", Made("abc", 1, 1), [](EditText& e) { return e.Delete(); }, "a|c"},
      {"delete at the end removes nothing", Made("abc", 3, 3),
       [](EditText& e) { return e.Delete(); }, "abc|", false},
      {"select clamps to the text", Made("abc", 9, 1), [](EditText&) { return true; }, "a|bc["},
      {"set text puts the caret at the start", Made("abc", 1, 2),
       [](EditText& e) {
         // The edit comes in with 1 to 2 selected, so the expected "|xyz" shows that the old
         // anchor is dropped as well as the caret moved.
         e.SetText("xyz");
         return true;
       },
       "|xyz"},
  };
  // Each case is copied because the table is const and the action changes the edit it is given.
  for (Case c : cases) {
    // The action has to run here first, since the picture on the next line is taken of the edit it
    // leaves behind.
    EXPECT_EQ(c.act(c.start), c.answer) << c.name;
    EXPECT_EQ(Picture(c.start), c.after) << c.name;
  }
}

TEST(EditText, TheLimitCutsTypingButNotTheProgramsText) {
  EditText edit;
  EXPECT_EQ(edit.Limit(), EditText::kDefaultLimit);
  edit.SetLimit(4);
  EXPECT_TRUE(edit.Replace("ab"));
  // Two of the four places are taken, so two characters go in and the answer is false because the
  // rest was cut.
  EXPECT_FALSE(edit.Replace("cdef"));  // "cd" fits
  EXPECT_EQ(Picture(edit), "abcd|");
  EXPECT_FALSE(edit.Replace("x"));
  EXPECT_EQ(edit.Text(), "abcd");
  // Typing over a selection has the selection's room.
  edit.Select(1, 3);
  // Removing "bc" leaves two characters, and two more make exactly four, so nothing is cut
  // although the text was full.
  EXPECT_TRUE(edit.Replace("XY"));
  EXPECT_EQ(Picture(edit), "aXY|d");
  edit.SetText("longer than four");
  EXPECT_EQ(edit.Text(), "longer than four");
  // A limit of 0 does not mean that there is no room: 40000 characters go in whole.
  edit.SetLimit(0);
  // Without selecting everything, the 16 characters already there would stay and the size would
  // come to 40016.
  edit.SelectAll();
  EXPECT_TRUE(edit.Replace(std::string(40000, 'z')));
  EXPECT_EQ(edit.Text().size(), 40000u);
}

}  // namespace
}  // namespace user
