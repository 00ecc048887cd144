// The real window: the emulated screen shown in an SDL window, integer-scaled
// to fit the display, fed by the real mouse and keyboard and the host's real
// clock. It waits for SDL's events with the next timer deadline as timeout,
// presents only the changed rectangles through the window surface (no
// renderer: without a GPU that path costs a fraction of the CPU), and turns
// the window's close, or SIGTERM, into a close request. Unscaled, the
// emulated screen is the window's framebuffer itself: memory shared with
// the X server where it can be, or SDL's window surface.
//
// An automation script can drive it as it drives the headless host: its
// input comes in beside the user's, and its waits pass in real time.
//
// The window is not resizable by the user. Should the window system give it
// another size anyway, the emulated screen keeps its size: it is centred and
// letterboxed in a larger window and cut off at the right and bottom of a
// smaller one.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/script_target.h"
#include "platform/host/sdl/event_wait.h"
#include "platform/host/sdl/input_translator.h"
#include "platform/host/sdl/screen_layout.h"
#include "platform/host/sdl/system_cursors.h"
#include "platform/host/sdl/x11_framebuffer.h"
#include "platform/kernel/clock_source.h"

struct SDL_Window;
union SDL_Event;

namespace host {

struct SdlHostOptions {
  std::optional<PixelSize> screen;  // --screen WxH; default: fits the display
  std::optional<int> scale;         // --scale N; default: chosen for the display
};

class SdlHost final : public Host, public ScriptTarget {
 public:
  // Opens the window on the primary display. Throws std::runtime_error when
  // SDL has no video to offer (no display, no driver).
  explicit SdlHost(SdlHostOptions options = {});
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  kernel::ClockSource& Clock() override { return m_clock; }
  Surface& Screen() override { return m_screen; }
  std::optional<InputEvent> WaitForInput(std::optional<std::uint32_t> deadline) override;
  void SetTitle(const std::string& title) override;
  void SetIcon(int width, int height, const std::uint32_t* pixels) override;
  void ShowCursorShape(const std::string& name) override { m_cursors.Show(name); }

  void Push(const InputEvent& event) override { m_pending.push_back(event); }
  void WaitFor(std::uint32_t milliseconds) override;
  void SetFeeder(std::function<bool()> feeder) override { m_feeder = std::move(feeder); }

  ScreenLayout Layout() const { return m_layout; }
  // The SDL window itself, for tests that read back what was presented.
  SDL_Window* Window() const;

 private:
  struct Session;
  struct WindowDeleter {
    void operator()(SDL_Window* window) const;
  };
  using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;

  // The next SDL event, or false when the deadline has come and nothing is
  // queued.
  bool NextEvent(std::optional<std::uint32_t> deadline, SDL_Event& event);
  // The same through SDL's own timed wait, where the connection is unknown.
  bool NextEventFromSdl(std::uint32_t deadline, SDL_Event& event);
  void Pump(std::uint32_t now);
  void Present(bool everything);
  // Shows the changed rectangles of a screen drawn in the window's own
  // framebuffer.
  void PresentInPlace(const std::vector<PixelRect>& dirty);
  void WindowEvent(const SDL_Event& event);
  void ReportFirstFrame();

  std::unique_ptr<Session> m_session;
  ScreenLayout m_layout;
  WindowHandle m_window;
  SystemCursors m_cursors;  // freed before the window and SDL itself
  EventWait m_eventWait;
  std::unique_ptr<X11Framebuffer> m_framebuffer;  // none: SDL's window surface
  Surface m_screen;
  kernel::SystemClockSource m_clock;
  InputTranslator m_input;
  std::deque<InputEvent> m_pending;
  PixelSize m_windowSize;
  // The window surface's own format when it is not 0x00RRGGBB: pixels are
  // scaled here first and converted from here.
  std::vector<std::uint32_t> m_staging;
  std::string m_title;
  std::uint32_t m_lastPump;  // the clock's milliseconds at SDL's last pump
  bool m_firstFramePending;
  std::function<bool()> m_feeder;  // the script's, while it has commands left
  std::optional<std::uint32_t> m_scriptWaitUntil;
};

}  // namespace host
