// The focus policy's bookkeeping.
#include "platform/host/sdl/focus_policy.h"

namespace host {

bool FocusPolicy::FocusCame(std::uint32_t window) {
  m_leaving = false;
  m_focused = window;
  return window != m_active;
}

void FocusPolicy::FocusWent() { m_leaving = true; }

bool FocusPolicy::Settle() {
  if (!m_leaving) {
    return false;
  }
  m_leaving = false;
  m_focused = 0;
  return true;
}

void FocusPolicy::Handed(const std::optional<InputEvent>& event) {
  m_answering =
      event && (event->kind == InputKind::WindowActivated || event->kind == InputKind::Deactivated);
}

std::optional<std::uint32_t> FocusPolicy::Shown(std::uint32_t active) {
  if (active == m_active) {
    return std::nullopt;
  }
  m_active = active;
  if (m_answering || active == 0 || active == m_focused) {
    return std::nullopt;
  }
  return active;
}

}  // namespace host
