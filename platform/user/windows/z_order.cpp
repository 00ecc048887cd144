// Z-order: the children list of each window, topmost first.
#include "platform/user/windows/z_order.h"

#include <algorithm>

#include "platform/user/windows/geometry.h"

namespace user {
namespace {

std::vector<Window*>& Siblings(Window& window) { return window.parent->children; }

// Where a top-level window's band begins among the desktop's children.
std::size_t BandStart(const Window& window) {
  if (!IsTopLevel(window) || IsTopmost(window)) {
    return 0;
  }
  const auto& siblings = window.parent->children;
  std::size_t index = 0;
  while (index < siblings.size() && IsTopmost(*siblings[index])) {
    ++index;
  }
  return index;
}

void InsertAt(Window& window, std::size_t index) {
  GeometryChanged();
  auto& siblings = Siblings(window);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  &window);
}

// Moves the windows `window` owns (and theirs) directly above it.
void RaiseOwned(Window& window) {
  if (!IsTopLevel(window)) {
    return;
  }
  std::vector<Window*> owned;
  for (Window* sibling : Siblings(window)) {
    if (sibling->owner == &window) {
      owned.push_back(sibling);
    }
  }
  // Bottom first, each placed directly above the owner, keeps their order.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
    Unlink(**it);
    auto& siblings = Siblings(window);
    const auto at = std::find(siblings.begin(), siblings.end(), &window);
    siblings.insert(at, *it);
    GeometryChanged();
  }
  for (Window* child : owned) {
    RaiseOwned(*child);
  }
}

}  // namespace

bool IsTopmost(const Window& window) { return (window.exStyle & WS_EX_TOPMOST) != 0; }

void InsertNewWindow(Window& window) {
  if (IsTopLevel(window)) {
    if (window.owner != nullptr && IsTopmost(*window.owner)) {
      window.exStyle |= WS_EX_TOPMOST;
    }
    InsertAt(window, BandStart(window));
  } else {
    Siblings(window).push_back(&window);
    GeometryChanged();
  }
}

void Unlink(Window& window) {
  GeometryChanged();
  auto& siblings = Siblings(window);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &window), siblings.end());
}

void BringToTop(Window& window) {
  Unlink(window);
  InsertAt(window, BandStart(window));
  RaiseOwned(window);
}

void SendToBottom(Window& window) {
  Unlink(window);
  auto& siblings = Siblings(window);
  // The bottom of its band, with the windows it owns kept above it.
  std::size_t end = siblings.size();
  if (IsTopLevel(window) && IsTopmost(window)) {
    end = 0;
    while (end < siblings.size() && IsTopmost(*siblings[end])) {
      ++end;
    }
  }
  InsertAt(window, end);
  RaiseOwned(window);
}

void PlaceBelow(Window& window, Window& above) {
  if (&window == &above || above.parent != window.parent) {
    return;
  }
  Unlink(window);
  auto& siblings = Siblings(window);
  const auto at = std::find(siblings.begin(), siblings.end(), &above);
  siblings.insert(at == siblings.end() ? at : at + 1, &window);
  GeometryChanged();
  RaiseOwned(window);
}

void SetTopmost(Window& window, bool topmost) {
  if (!IsTopLevel(window)) {
    return;
  }
  if (topmost) {
    window.exStyle |= WS_EX_TOPMOST;
  } else {
    window.exStyle &= ~WS_EX_TOPMOST;
  }
  GeometryChanged();
  for (Window* sibling : Siblings(window)) {
    if (sibling->owner == &window) {
      SetTopmost(*sibling, topmost);
    }
  }
}

}  // namespace user
