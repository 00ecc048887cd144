// What a single-selection list box holds and how its selection and scroll
// position move, apart from any window: the entries (in the order given or
// sorted without regard to case), the selection, the top entry shown, and
// the entry a navigation or letter key leads to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/windows_types.h"

namespace user {

// The order of LBS_SORT: case ignored; punctuation first in ANSI order,
// then the accented characters (which count as punctuation), then digits,
// then letters. Negative, zero or positive as for strcmp.
int CompareListBoxText(std::string_view a, std::string_view b);

struct ListBoxItem {
  std::string text;
  DWORD data = 0;
};

class ListBoxModel {
 public:
  static constexpr int kNone = -1;

  explicit ListBoxModel(bool sorted = false) : m_sorted(sorted) {}

  int Count() const { return static_cast<int>(m_items.size()); }
  const ListBoxItem* Item(int index) const;
  bool SetData(int index, DWORD data);

  // The index the entry went to: the end, or its sorted place.
  int Add(std::string text);
  // At `index` (-1: the end), never sorted; kNone when `index` is past the end.
  int Insert(int index, std::string text);
  // The number of entries left, or kNone for a bad index.
  int Delete(int index);
  void Reset();

  int Selection() const { return m_selection; }
  // -1 clears the selection; a bad index changes nothing and fails.
  bool Select(int index);

  // The first entry at or after `start` + 1 (wrapping round) whose text
  // begins with `prefix`, case ignored; -1 as `start` searches from the top.
  int FindPrefix(int start, std::string_view prefix) const;

  int Top() const { return m_top; }
  void SetTop(int index);  // clamped so the last page stays full
  int VisibleRows() const { return m_visibleRows; }
  void SetVisibleRows(int rows);
  void ScrollIntoView(int index);

  // The entry that an arrow, PageUp/PageDown or Home/End key leads to from
  // the selection, or kNone for another key or an empty box.
  int NavigationTarget(WORD virtualKey) const;
  // The next entry after the selection that starts with `c`, or kNone.
  int CharacterTarget(char c) const;

 private:
  int MaxTop() const;

  bool m_sorted;
  std::vector<ListBoxItem> m_items;
  int m_selection = kNone;
  int m_top = 0;
  int m_visibleRows = 1;
};

}  // namespace user
