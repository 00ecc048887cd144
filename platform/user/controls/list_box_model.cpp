// The list box's entries, selection and scroll position.
#include "platform/user/controls/list_box_model.h"

#include <algorithm>

#include "platform/user/user.h"

namespace user {

namespace {

// Sort weight of one character: a group, then a value within it.
int SortWeight(unsigned char c) {
  // Small letters weigh as capitals, so 'a' and 'A' both give 0x341. The groups do not overlap:
  // other ASCII characters stay below 0x80, characters from 0x80 begin at 0x180, digits at 0x230
  // and letters at 0x341, so "_x" sorts before "9" and "9" before "a".
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return 0x300 + c;
  if (c >= '0' && c <= '9') return 0x200 + c;
  if (c >= 0x80) return 0x100 + c;
  return c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // An empty prefix passes both tests and matches any text.
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (SortWeight(static_cast<unsigned char>(text[i])) !=
        SortWeight(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

int CompareListBoxText(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int difference =
        SortWeight(static_cast<unsigned char>(a[i])) - SortWeight(static_cast<unsigned char>(b[i]));
    if (difference != 0) return difference;
  }
  // Equal as far as the shorter one goes, so the shorter sorts first: "AB" against "abc" gives -1,
  // while "ab" and "AB" are equal.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

const ListBoxItem* ListBoxModel::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &m_items[static_cast<std::size_t>(index)];
}

bool ListBoxModel::SetData(int index, DWORD data) {
  if (index < 0 || index >= Count()) return false;
  m_items[static_cast<std::size_t>(index)].data = data;
  return true;
}

int ListBoxModel::Add(std::string text) {
  if (!m_sorted) return Insert(kNone, std::move(text));
  // After the entries that sort equal, so equal texts keep their order.
  const auto place = std::upper_bound(m_items.begin(), m_items.end(), text,
                                      [](const std::string& value, const ListBoxItem& item) {
                                        return CompareListBoxText(value, item.text) < 0;
                                      });
  return Insert(static_cast<int>(place - m_items.begin()), std::move(text));
}

int ListBoxModel::Insert(int index, std::string text) {
  if (index == kNone) index = Count();
  if (index < 0 || index > Count()) return kNone;
  m_items.insert(m_items.begin() + index, ListBoxItem{std::move(text), 0});
  // The selection stays with its entry, not its number: with 3 selected, inserting at 1 makes it
  // 4.
  if (m_selection >= index) ++m_selection;
  return index;
}

int ListBoxModel::Delete(int index) {
  if (index < 0 || index >= Count()) return kNone;
  m_items.erase(m_items.begin() + index);
  if (m_selection == index) {
    m_selection = kNone;
  } else if (m_selection > index) {
    --m_selection;
  }
  // Fewer entries may leave the top too far down: 5 entries, 3 rows and top 2 become 4 entries,
  // whose highest top is 1.
  m_top = std::min(m_top, MaxTop());
  return Count();
}

void ListBoxModel::Reset() {
  m_items.clear();
  m_selection = kNone;
  m_top = 0;
}

bool ListBoxModel::Select(int index) {
  // kNone is accepted and clears the selection; a refused index leaves it as it was.
  if (index < kNone || index >= Count()) return false;
  m_selection = index;
  return true;
}

int ListBoxModel::FindPrefix(int start, std::string_view prefix) const {
  const int count = Count();
  if (count == 0) return kNone;
  // The start entry itself is tried last: with 4 entries and start 2 the order is 3, 0, 1, 2. From
  // the last entry `first` equals the count, and the remainder below wraps it to 0.
  const int first = start < 0 || start >= count ? 0 : start + 1;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    if (StartsWithNoCase(m_items[static_cast<std::size_t>(index)].text, prefix)) return index;
  }
  return kNone;
}

int ListBoxModel::MaxTop() const { return std::max(0, Count() - m_visibleRows); }

void ListBoxModel::SetTop(int index) { m_top = std::clamp(index, 0, MaxTop()); }

void ListBoxModel::SetVisibleRows(int rows) {
  // At least one row, so that ScrollIntoView can always place an entry even in a window lower than
  // its font.
  m_visibleRows = std::max(1, rows);
  m_top = std::min(m_top, MaxTop());
}

void ListBoxModel::ScrollIntoView(int index) {
  if (index < 0 || index >= Count()) return;
  if (index < m_top) {
    SetTop(index);
  } else if (index >= m_top + m_visibleRows) {
    // Scrolls no further than needed, leaving the entry in the last row: with 5 rows and top 0,
    // entry 7 gives top 3.
    SetTop(index - m_visibleRows + 1);
  }
}

int ListBoxModel::NavigationTarget(WORD virtualKey) const {
  const int count = Count();
  if (count == 0) return kNone;
  // With nothing selected, every key starts from the top entry.
  const int from = m_selection;
  const int page = std::max(1, m_visibleRows - 1);
  int target = kNone;
  switch (virtualKey) {
    case VK_UP:
    case VK_LEFT:
      target = from == kNone ? 0 : from - 1;
      break;
    case VK_DOWN:
    case VK_RIGHT:
      target = from == kNone ? 0 : from + 1;
      break;
    case VK_PRIOR:
      target = from == kNone ? 0 : from - page;
      break;
    case VK_NEXT:
      target = from == kNone ? 0 : from + page;
      break;
    case VK_HOME:
      target = 0;
      break;
    case VK_END:
      target = count - 1;
      break;
    default:
      return kNone;
  }
  // At either end the key yields the end entry, not kNone, so it still counts as handled and the
  // selection stays put.
  return std::clamp(target, 0, count - 1);
}

int ListBoxModel::CharacterTarget(char c) const {
  const char prefix[] = {c};
  // Searching from the selection makes a repeated letter step through the entries that begin with
  // it. The length is given because the array has no terminating zero.
  return FindPrefix(m_selection, std::string_view(prefix, 1));
}

}  // namespace user
