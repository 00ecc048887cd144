// Keyboard navigation among a dialog's controls, in their order as
// children: Tab and Shift+Tab go round the WS_TABSTOP controls, the arrow
// keys round the group that the current control belongs to (a group runs
// from a WS_GROUP control to the next one). Hidden and disabled controls
// are passed over.
#pragma once

#include <vector>

#include "platform/kernel/windows_types.h"

namespace user {

struct NavigationEntry {
  DWORD style = 0;
  bool usable = true;  // visible and enabled
};

// The index of the next (or previous) tab stop after `current` (-1: before
// the first), going round; `current` itself when it is the only one; -1
// when there is none.
int NextTabStop(const std::vector<NavigationEntry>& entries, int current, bool previous);

// The next (or previous) usable control in `current`'s group, going round
// within the group; `current` when there is no other.
int NextInGroup(const std::vector<NavigationEntry>& entries, int current, bool previous);

}  // namespace user
