// The maximised states of both sides.
#include "platform/host/sdl/maximize_sync.h"

namespace host {

std::optional<bool> MaximizeSync::Ask(bool zoomed) {
  if (zoomed == m_zoomed) {
    return std::nullopt;
  }
  m_zoomed = zoomed;
  if (zoomed == m_observed && !m_asked) {
    return std::nullopt;  // the manager's own change, passed on
  }
  m_asked = zoomed;
  return zoomed;
}

std::optional<InputKind> MaximizeSync::Observe(bool maximized, bool zoomed, bool iconic) {
  const bool changed = maximized != m_observed;
  m_observed = maximized;
  if (m_asked) {
    // What was asked for, or a state from before the manager had it; either
    // way the manager has heard, and a later change is its own.
    m_asked.reset();
    return std::nullopt;
  }
  if (!changed || iconic || maximized == zoomed) {
    return std::nullopt;
  }
  return maximized ? InputKind::WindowMaximized : InputKind::WindowRestored;
}

}  // namespace host
