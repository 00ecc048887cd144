// The state that the dialog manager and each control class keep for their
// windows, in a table by window handle. A window's entry is made fresh when
// it is created (handles of destroyed windows come back after a reset) and
// dropped when it is destroyed.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/user/user.h"

namespace user {

template <class State>
class WindowStateTable {
 public:
  State& Create(HWND window) {
    auto& slot = m_states[window.value];
    slot = std::make_unique<State>();
    return *slot;
  }
  // Null for a window of another class, or one already destroyed.
  State* Find(HWND window) const {
    const auto found = m_states.find(window.value);
    return found == m_states.end() ? nullptr : found->second.get();
  }
  // Made on first use for a window whose creation message was not seen.
  State& Get(HWND window) {
    State* state = Find(window);
    return state != nullptr ? *state : Create(window);
  }
  void Erase(HWND window) { m_states.erase(window.value); }

 private:
  std::unordered_map<DWORD, std::unique_ptr<State>> m_states;
};

// The messages every control class answers alike: its state made on
// WM_CREATE and dropped on WM_NCDESTROY (which still goes on to
// DefWindowProc), WM_PAINT to its painter, and no erasing of the
// background, as painting covers what it must. Nothing for other messages.
template <class State>
std::optional<LRESULT> CommonControlMessage(WindowStateTable<State>& states, HWND window,
                                            UINT message, void (*paint)(HWND)) {
  switch (message) {
    case WM_CREATE:
      states.Create(window);
      return 0;
    case WM_NCDESTROY:
      states.Erase(window);
      return std::nullopt;
    case WM_PAINT:
      paint(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return std::nullopt;
  }
}

}  // namespace user
