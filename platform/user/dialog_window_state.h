// The state that the dialog manager and each control class keep for their
// windows, in a table by window handle. A window's entry is made fresh when
// it is created (handles of destroyed windows come back after a reset) and
// dropped when it is destroyed.
#pragma once

#include <memory>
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

}  // namespace user
