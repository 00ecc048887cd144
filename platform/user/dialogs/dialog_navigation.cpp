// Tab and group order of a dialog's controls.
#include "platform/user/dialogs/dialog_navigation.h"

#include "platform/user/user.h"

namespace user {

namespace {

// Walks [begin, end) round from `current`, one step at a time, and returns
// the first index that `accept` takes, or -1.
template <class Accept>
int WalkRound(int begin, int end, int current, bool previous, Accept accept) {
  const int size = end - begin;
  if (size <= 0) return -1;
  int index = current;
  if (index < begin || index >= end) index = previous ? begin : end - 1;
  for (int step = 0; step < size; ++step) {
    index =
        previous ? (index - begin + size - 1) % size + begin : (index - begin + 1) % size + begin;
    if (accept(index)) return index;
  }
  return -1;
}

}  // namespace

int NextTabStop(const std::vector<NavigationEntry>& entries, int current, bool previous) {
  return WalkRound(0, static_cast<int>(entries.size()), current, previous, [&](int index) {
    const NavigationEntry& entry = entries[static_cast<std::size_t>(index)];
    return entry.usable && (entry.style & WS_TABSTOP) != 0;
  });
}

int NextInGroup(const std::vector<NavigationEntry>& entries, int current, bool previous) {
  const int size = static_cast<int>(entries.size());
  if (current < 0 || current >= size) return -1;
  int begin = current;
  while (begin > 0 && (entries[static_cast<std::size_t>(begin)].style & WS_GROUP) == 0) --begin;
  int end = current + 1;
  while (end < size && (entries[static_cast<std::size_t>(end)].style & WS_GROUP) == 0) ++end;
  const int found = WalkRound(begin, end, current, previous, [&](int index) {
    return entries[static_cast<std::size_t>(index)].usable;
  });
  return found == -1 ? current : found;
}

}  // namespace user
