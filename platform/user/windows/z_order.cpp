// Z-order: the children list of each window, topmost first. Every change
// of a top-level window's place moves its group (the window with what it
// owns in its band) as one block, put where the rules allow: inside the
// window's band, and above its owner.
#include "platform/user/windows/z_order.h"

#include <algorithm>

namespace user {
namespace {

std::vector<Window*>& Siblings(Window& window) { return window.parent->children; }

// The window and the windows it owns (and theirs) in its band, in z-order
// with the window last: they lie above it and move with it. Owned windows
// of a higher band stay there, above it anyway.
std::vector<Window*> GroupOf(Window& window) {
  std::vector<Window*> group;
  if (IsTopLevel(window)) {
    for (Window* sibling : Siblings(window)) {
      if (IsOwnedBy(*sibling, window) && IsTopmost(*sibling) == IsTopmost(window)) {
        group.push_back(sibling);
      }
    }
  }
  group.push_back(&window);
  return group;
}

std::size_t TopmostCount(const std::vector<Window*>& siblings) {
  std::size_t count = 0;
  while (count < siblings.size() && IsTopmost(*siblings[count])) {
    ++count;
  }
  return count;
}

// Takes the window's group out of the list and puts it back at `index` of
// what is left (the list without the group), moved into the window's band
// and above its owner.
void MoveGroup(Window& window, std::size_t index) {
  const std::vector<Window*> group = GroupOf(window);
  auto& siblings = Siblings(window);
  std::erase_if(siblings, [&](const Window* sibling) {
    return std::find(group.begin(), group.end(), sibling) != group.end();
  });
  std::size_t first = 0;
  std::size_t last = siblings.size();
  if (IsTopLevel(window)) {
    const std::size_t topmost = TopmostCount(siblings);
    (IsTopmost(window) ? last : first) = topmost;
    if (window.owner != nullptr) {
      const auto owner = std::find(siblings.begin(), siblings.end(), window.owner);
      last = std::min(last, static_cast<std::size_t>(owner - siblings.begin()));
    }
  }
  index = std::clamp(index, first, std::max(first, last));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), group.begin(),
                  group.end());
}

std::size_t IndexOf(const std::vector<Window*>& siblings, const Window& window) {
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &window) -
                                  siblings.begin());
}

void SetTopmostFlag(Window& window, bool topmost) {
  if (topmost) {
    window.exStyle |= WS_EX_TOPMOST;
  } else {
    window.exStyle &= ~WS_EX_TOPMOST;
  }
}

}  // namespace

bool IsTopmost(const Window& window) { return (window.exStyle & WS_EX_TOPMOST) != 0; }

void InsertNewWindow(Window& window) {
  if (IsTopLevel(window)) {
    if (window.owner != nullptr && IsTopmost(*window.owner)) {
      window.exStyle |= WS_EX_TOPMOST;
    }
    Siblings(window).push_back(&window);
    BringToTop(window);
  } else {
    Siblings(window).push_back(&window);
  }
}

void Unlink(Window& window) { std::erase(Siblings(window), &window); }

void BringToTop(Window& window) { MoveGroup(window, 0); }

void SendToBottom(Window& window) { MoveGroup(window, Siblings(window).size()); }

void PlaceBelow(Window& window, Window& above) {
  if (above.parent != window.parent) {
    return;
  }
  const std::vector<Window*> group = GroupOf(window);
  if (std::find(group.begin(), group.end(), &above) != group.end()) {
    return;
  }
  // Where `above` will lie once the group is out of the list.
  const auto& siblings = Siblings(window);
  std::size_t index = IndexOf(siblings, above) + 1;
  for (const Window* member : group) {
    if (IndexOf(siblings, *member) < index) {
      --index;
    }
  }
  MoveGroup(window, index);
}

void SetTopmost(Window& window, bool topmost) {
  if (!IsTopLevel(window)) {
    return;
  }
  // What the window owns shares its new band; a window leaving the band
  // takes its owners out of it too, so none stays above it.
  for (Window* sibling : Siblings(window)) {
    if (sibling == &window || IsOwnedBy(*sibling, window) ||
        (!topmost && IsOwnedBy(window, *sibling))) {
      SetTopmostFlag(*sibling, topmost);
    }
  }
  // Each window into its band, the order inside each band kept.
  std::stable_partition(Siblings(window).begin(), Siblings(window).end(),
                        [](const Window* sibling) { return IsTopmost(*sibling); });
}

}  // namespace user
