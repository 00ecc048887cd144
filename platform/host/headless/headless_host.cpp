// The headless host's clock and input.
#include "platform/host/headless/headless_host.h"

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

}  // namespace

HeadlessHost::HeadlessHost(kernel::LocalDateTime start, int width, int height,
                           std::uint32_t startMilliseconds)
    : m_clock(start, startMilliseconds), m_screen(width, height) {}

void HeadlessHost::WaitFor(std::uint32_t milliseconds) {
  m_waitUntil = m_clock.Milliseconds() + milliseconds;
}

std::optional<InputEvent> HeadlessHost::WaitForInput(std::optional<std::uint32_t> deadline) {
  // Nothing is shown, so presenting only forgets what changed.
  m_screen.TakeDirty();
  while (true) {
    const std::uint32_t now = m_clock.Milliseconds();
    if (!m_input.empty()) {
      const InputEvent event = m_input.front();
      m_input.pop_front();
      return event;
    }
    if (deadline && !Before(now, *deadline)) {
      return std::nullopt;
    }
    if (m_waitUntil) {
      if (deadline && !Before(*m_waitUntil, *deadline)) {
        m_clock.Advance(*deadline - now);
        return std::nullopt;
      }
      m_clock.Advance(*m_waitUntil - now);
      m_waitUntil.reset();
      continue;
    }
    if (m_feeder && m_feeder()) {
      // A command that only posted a message: the program looks at its queue.
      if (m_input.empty() && !m_waitUntil) {
        return std::nullopt;
      }
      continue;
    }
    std::fputs("headless host: the program waits for input and none will come\n", stderr);
    std::fflush(stdout);
    std::_Exit(0);
  }
}

}  // namespace host
