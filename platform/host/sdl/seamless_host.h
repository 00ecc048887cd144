// The seamless device, the default on an X11 display: the emulated screen is
// the whole X screen divided by the scale, in the desktop's own coordinates,
// and every visible top-level window of the emulated machine is a native
// borderless window of the user's desktop at the same place, showing its
// part of the one emulated screen (there is no backing store per window:
// each native window is put from the same image, shared with the X server
// where it can be). The emulated desktop behind the windows is never shown.
//
// Both sides are kept in agreement: the window system's list of windows
// moves, sizes, stacks, iconifies and names the native windows; the window
// manager's moves and sizes, focus changes, iconify and restore and close
// requests come back as input events naming the window. The focus is the
// manager's to give (focus_policy). Popup menus are override-redirect
// popups; the pointer is held while they show and while the window system
// captures the mouse, so a click outside the program's windows reaches
// them and ends them. A minimised window's native icon is its emulated
// icon as painted.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/sdl/focus_policy.h"
#include "platform/host/sdl/icon_surface.h"
#include "platform/host/sdl/input_translator.h"
#include "platform/host/sdl/manager_hints.h"
#include "platform/host/sdl/maximize_sync.h"
#include "platform/host/sdl/screen_layout.h"
#include "platform/host/sdl/sdl_device.h"
#include "platform/host/sdl/x11_framebuffer.h"
#include "platform/host/sdl/x11_monitors.h"
#include "platform/host/sdl/x11_pointer_hold.h"
#include "platform/host/sdl/x11_window_hints.h"

namespace host {

// Thrown where native windows of their own cannot work (no X11 display):
// the caller takes the one-window device instead.
class SeamlessUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SeamlessHost final : public SdlDevice {
 public:
  // Throws SeamlessUnavailable, LayoutRefused for a scale that leaves too
  // small a screen, or std::runtime_error.
  explicit SeamlessHost(std::optional<int> scale);
  ~SeamlessHost() override;

  Surface& Screen() override { return m_screen; }
  std::optional<InputEvent> WaitForInput(std::optional<std::uint32_t> deadline) override;
  // Each native window is named by its own window's caption.
  void SetTitle(const std::string&) override {}
  void SetIcon(int width, int height, const std::uint32_t* pixels) override;
  // Each top-level window's native window is made, hidden, with the window.
  bool OpenWindow(const TopLevelWindow& window) override;
  void ShowWindows(const std::vector<TopLevelWindow>& windows) override;
  PixelRect WorkArea() override;
  std::vector<Monitor> Monitors() override { return m_monitors; }
  void MoveCursorTo(int x, int y) override;
  void ShowCursorShape(const std::string& name) override;
  void HoldPointer(bool held) override;

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const;
  };
  using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;

  struct Native {
    WindowHandle window;
    unsigned long xWindow = 0;
    std::uint32_t sdlId = 0;
    TopLevelWindow shown;          // as last applied
    PixelRect placed;              // display pixels, as last asked for or reported
    std::vector<PixelRect> asked;  // places asked for that the server has yet to confirm
    bool mapped = false;
    bool iconic = false;     // as the native side has it
    bool destroyed = false;  // by someone else: never touched again
    bool putWhole = false;
    IconPicture miniature;  // the emulated icon its native icon shows; empty: the program's
    ManagerHints hints;     // as last given to the window manager
    MaximizeSync maximized;
  };

  void Present() override;
  void Translate(const SDL_Event& event, std::deque<InputEvent>& out) override;
  void Settled(std::deque<InputEvent>& out) override;

  void Apply(const TopLevelWindow& window);
  // None, told on standard error, when SDL cannot make the window.
  Native* Create(const TopLevelWindow& window);
  void Place(Native& native, PixelRect place);
  // Raises the native windows whose order differs from the emulated one,
  // and the window `raiseFrom` (0: none) with every window above it.
  void Restack(std::uint32_t raiseFrom);
  bool MenuShown() const;
  // Holds the pointer while a menu shows or the window system captures it.
  void UpdatePointerHold();
  // A press or release the held pointer brought; a press outside every
  // window of ours that ends a menu goes on to the window it landed on.
  void HeldButton(const void* event, std::deque<InputEvent>& out);
  bool OverOurWindows(int rootX, int rootY) const;
  // Raises and focuses the window the emulated side activated by itself,
  // when the focus policy wants the manager asked for it.
  void FocusActive(std::optional<std::uint32_t> wanted);
  void X11Event(const void* event, std::deque<InputEvent>& out);
  void WindowEvent(const SDL_Event& event, std::deque<InputEvent>& out);
  void Destroyed(unsigned long window, std::deque<InputEvent>& out);
  void NativeChanged(Native& native, PixelRect actual, std::deque<InputEvent>& out);
  // Tells the window manager what the user may do with the window, and
  // asks it for the window's maximised state when the emulated side changed it.
  void HintManager(Native& native, const TopLevelWindow& window, PixelRect place);
  // Passes on the manager's maximise or restore of the native window.
  void ManagerStateChanged(Native& native, std::deque<InputEvent>& out);
  // Reads the monitors again after RandR's notice; tells the machine when they changed.
  void MonitorsNoticed(std::deque<InputEvent>& out);
  void Mouse(InputKind kind, int rootX, int rootY, MouseButton button, std::deque<InputEvent>& out);
  // A minimised window's native icon is its emulated icon as painted,
  // refreshed when a paint changed its pixels (the manager and the taskbar
  // read the icon again at each change); a window restored shows the
  // program's icon.
  void ShowMiniatures(const std::vector<PixelRect>& dirty);
  // Puts a rectangle of the screen into the window's part of it.
  void Put(Native& native, PixelRect rect);
  PixelRect OnDisplay(PixelRect rect) const;
  // The display's pixels as one window holding the scaled screen from its origin.
  Viewport DisplayViewport() const;
  Native* BySdlId(std::uint32_t id);
  Native* ByXWindow(unsigned long window);

  WindowHandle m_anchor;  // never shown: the connection and the image's window
  void* m_display = nullptr;
  PixelSize m_displaySize;
  ScreenLayout m_layout;
  std::unique_ptr<X11Framebuffer> m_image;  // the screen, scaled when the scale is not 1
  std::optional<X11WindowHints> m_hints;
  std::optional<X11Monitors> m_displayMonitors;
  std::vector<Monitor> m_monitors;  // screen pixels
  Surface m_screen;
  InputTranslator m_input;
  std::map<std::uint32_t, Native> m_natives;  // by TopLevelWindow::id
  std::vector<TopLevelWindow> m_windows;      // topmost first
  std::vector<std::uint32_t> m_stack;         // bottom first, as last restacked
  SurfaceHandle m_icon;
  std::unique_ptr<X11PointerHold> m_pointerHold;
  bool m_captured = false;  // the window system holds the mouse
  FocusPolicy m_focus;
  // The native side's order went its own way (the manager raised a window
  // that waits for its dialog): the active window and what lies above it
  // are raised again before the next frame.
  bool m_resync = false;
};

}  // namespace host
