// The one-window device (--desktop): the whole emulated screen, its desktop
// included, shown in one SDL window, integer-scaled to fit the display, fed
// by the real mouse and keyboard. It presents only the changed rectangles
// through the window surface (no renderer: without a GPU that path costs a
// fraction of the CPU), and turns the window's close into the machine's
// close request. Unscaled, the emulated screen is the window's framebuffer
// itself: memory shared with the X server where it can be, or SDL's window
// surface.
//
// The window is not resizable by the user. Should the window system give it
// another size anyway, the emulated screen keeps its size: it is centred and
// letterboxed in a larger window and cut off at the right and bottom of a
// smaller one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/sdl/input_translator.h"
#include "platform/host/sdl/screen_layout.h"
#include "platform/host/sdl/sdl_device.h"
#include "platform/host/sdl/x11_framebuffer.h"

namespace host {

struct SdlHostOptions {
  std::optional<PixelSize> screen;  // --screen WxH; default: fits the display
  std::optional<int> scale;         // --scale N; default: chosen for the display
};

class SdlHost final : public SdlDevice {
 public:
  // Opens the window on the primary display. Throws std::runtime_error when
  // SDL has no video to offer (no display, no driver).
  explicit SdlHost(SdlHostOptions options = {});
  ~SdlHost() override;

  Surface& Screen() override { return m_screen; }
  void SetTitle(const std::string& title) override;
  void SetIcon(int width, int height, const std::uint32_t* pixels) override;
  void MoveCursorTo(int x, int y) override;

  ScreenLayout Layout() const { return m_layout; }
  // The SDL window itself, for tests that read back what was presented.
  SDL_Window* Window() const;

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const;
  };
  using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;

  void Present() override { Present(false); }
  void Translate(const SDL_Event& event, std::deque<InputEvent>& out) override;
  void Present(bool everything);
  // Shows the changed rectangles of a screen drawn in the window's own
  // framebuffer.
  void PresentInPlace(const std::vector<PixelRect>& dirty);
  void WindowEvent(const SDL_Event& event);

  ScreenLayout m_layout;
  WindowHandle m_window;
  std::unique_ptr<X11Framebuffer> m_framebuffer;  // none: SDL's window surface
  Surface m_screen;
  InputTranslator m_input;
  PixelSize m_windowSize;
  // The window surface's own format when it is not 0x00RRGGBB: pixels are
  // scaled here first and converted from here.
  std::vector<std::uint32_t> m_staging;
  std::string m_title;
};

}  // namespace host
