// The SDL devices' shared start-up and event wait.
#include "platform/host/sdl/sdl_device.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace host {
namespace {

constexpr const char* kReportFirstFrameVariable = "TELRA_REPORT_FIRST_FRAME";
// SDL finishes some work only when pumped (a focus change is settled a
// moment after the window system reports it), so a wake-up pumps it when it
// has not been for this long, even if nothing arrived.
constexpr std::uint32_t kLongestWithoutPump = 1000;

// A logout hangs up the session: taken as the SIGTERM that SDL turns into
// its quit event, the end of the machine's session.
extern "C" void HangUpAsTerminate(int) { std::raise(SIGTERM); }

}  // namespace

struct SdlDevice::Session {
  Session() {
    // The window surface or the X server's own images, not a renderer:
    // without a GPU the renderer runs through software OpenGL at many
    // times the cost.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A window's close becomes a close request of its own; SDL_QUIT is
    // left to the signals, so one close is not reported twice.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A clock left running must not keep the display awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that activates a window reaches the window inside, as it
    // would on a real screen.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    // Under nohup the hang-up was ignored when the program started, and
    // stays so; SDL leaves SIGTERM and SIGINT alone in the same case.
    struct sigaction hangUp {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) {
      std::signal(SIGHUP, HangUpAsTerminate);
    }
  }
  ~Session() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

SdlDevice::SdlDevice()
    : m_session(std::make_unique<Session>()),
      m_lastPump(m_clock.Milliseconds()),
      m_firstFramePending(std::getenv(kReportFirstFrameVariable) != nullptr) {
  SDL_StartTextInput();
}

SdlDevice::~SdlDevice() = default;

void SdlDevice::WaitFor(std::uint32_t milliseconds) {
  m_scriptWaitUntil = m_clock.Milliseconds() + milliseconds;
}

std::optional<InputEvent> SdlDevice::WaitForInput(std::optional<std::uint32_t> deadline) {
  Present();
  while (m_pending.empty()) {
    if (m_feeder && !m_scriptWaitUntil) {
      if (!m_feeder()) {
        m_feeder = nullptr;  // the script is over; the user carries on
        continue;
      }
      // A command that only posted a message: the program looks at its queue.
      if (m_pending.empty() && !m_scriptWaitUntil) {
        return std::nullopt;
      }
      continue;
    }
    // The script's wait, when it ends before the program's next timer.
    const bool scriptWaitFirst =
        m_scriptWaitUntil &&
        (!deadline || static_cast<std::int32_t>(*m_scriptWaitUntil - *deadline) < 0);
    SDL_Event event;
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) {
      Settled(m_pending);
      if (!m_pending.empty()) {
        break;
      }
      if (!NextEvent(scriptWaitFirst ? m_scriptWaitUntil : deadline, event)) {
        if (!scriptWaitFirst) {
          return std::nullopt;
        }
        m_scriptWaitUntil.reset();
        continue;
      }
    }
    Translate(event, m_pending);
  }
  const InputEvent next = m_pending.front();
  m_pending.pop_front();
  return next;
}

bool SdlDevice::NextEvent(std::optional<std::uint32_t> deadline, SDL_Event& event) {
  if (!deadline) {
    if (SDL_WaitEvent(&event) == 0) {
      // SDL cannot wait any more: end the run as the session's end rather
      // than spin.
      event.type = SDL_QUIT;
    }
    return true;
  }
  if (!m_eventWait || !m_eventWait->Available()) {
    return NextEventFromSdl(*deadline, event);
  }
  for (;;) {
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
      return true;
    }
    const std::uint32_t now = m_clock.Milliseconds();
    if (now - m_lastPump >= kLongestWithoutPump) {
      Pump(now);
      continue;
    }
    // Due already (a poll, or a timer overdue), the wait only looks: what
    // has arrived still counts, so input is never starved by busy timers.
    const auto remaining = static_cast<std::int32_t>(*deadline - now);
    if (!m_eventWait->Wait(std::max(remaining, 0))) {
      return false;
    }
    Pump(now);
  }
}

void SdlDevice::Pump(std::uint32_t now) {
  SDL_PumpEvents();
  m_lastPump = now;
}

bool SdlDevice::NextEventFromSdl(std::uint32_t deadline, SDL_Event& event) {
  for (;;) {
    const auto remaining = static_cast<std::int32_t>(deadline - m_clock.Milliseconds());
    if (remaining <= 0) {
      return SDL_PollEvent(&event) == 1;
    }
    if (SDL_WaitEventTimeout(&event, remaining) == 1) {
      return true;
    }
    // The deadline, or an early wake-up: the counter decides.
  }
}

void SdlDevice::ReportFirstFrame() {
  if (!m_firstFramePending) {
    return;
  }
  m_firstFramePending = false;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  std::cerr << "telra: first frame " << now.count() << std::endl;
}

}  // namespace host
