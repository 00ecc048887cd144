// What the two SDL devices share: SDL's video started with the hints both
// need, the host's real clock, the mouse pointer's shapes, an automation
// script's input beside the user's, and the wait for events with the next
// timer deadline as timeout (on the X11 connection itself where there is
// one; no polling). SIGTERM, SIGINT and SIGHUP (a logout) end the
// machine's session, unless they were ignored when the program started.
// The devices present and translate events.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/host/host.h"
#include "platform/host/script_target.h"
#include "platform/host/sdl/event_wait.h"
#include "platform/host/sdl/system_cursors.h"
#include "platform/kernel/clock_source.h"

union SDL_Event;
struct SDL_Window;

namespace host {

class SdlDevice : public Host, public ScriptTarget {
 public:
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  kernel::ClockSource& Clock() override { return m_clock; }
  std::optional<InputEvent> WaitForInput(std::optional<std::uint32_t> deadline) override;
  void ShowCursorShape(const std::string& name) override { m_cursors.Show(name); }

  void Push(const InputEvent& event) override { m_pending.push_back(event); }
  void WaitFor(std::uint32_t milliseconds) override;
  void SetFeeder(std::function<bool()> feeder) override { m_feeder = std::move(feeder); }

 protected:
  // Starts SDL's video. Throws std::runtime_error when SDL has none to offer.
  SdlDevice();

  // Waits on the connection behind `window` from now on.
  void WaitOn(SDL_Window* window) { m_eventWait.emplace(window); }
  // The emulated screen is shown `scale` real pixels to its pixel.
  void ScaleCursors(int scale) { m_cursors.SetScale(scale); }
  // Shows what changed since the last call.
  virtual void Present() = 0;
  // Appends what `event` means to the machine (often nothing).
  virtual void Translate(const SDL_Event& event, std::deque<InputEvent>& out) = 0;
  // Everything that had arrived has been translated and the device is about
  // to wait: what follows from all of it together.
  virtual void Settled(std::deque<InputEvent>& out) { static_cast<void>(out); }
  // Tells standard error the wall-clock time of the first frame, once, when
  // TELRA_REPORT_FIRST_FRAME is set (for start-up measurements).
  void ReportFirstFrame();

 private:
  struct Session;

  // The next SDL event, or false when the deadline has come and nothing is
  // queued.
  bool NextEvent(std::optional<std::uint32_t> deadline, SDL_Event& event);
  // The same through SDL's own timed wait, where the connection is unknown.
  bool NextEventFromSdl(std::uint32_t deadline, SDL_Event& event);
  void Pump(std::uint32_t now);

  std::unique_ptr<Session> m_session;
  kernel::SystemClockSource m_clock;
  SystemCursors m_cursors;
  std::optional<EventWait> m_eventWait;
  std::deque<InputEvent> m_pending;
  std::uint32_t m_lastPump;  // the clock's milliseconds at SDL's last pump
  bool m_firstFramePending;
  std::function<bool()> m_feeder;  // the script's, while it has commands left
  std::optional<std::uint32_t> m_scriptWaitUntil;
};

}  // namespace host
