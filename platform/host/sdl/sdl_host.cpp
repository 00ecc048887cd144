// The SDL window host.
#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/host/sdl/icon_surface.h"
#include "platform/host/sdl/scaled_copy.h"
#include "platform/host/sdl/window_frame.h"
#include "platform/host/sdl/x11_failures.h"
#include "platform/host/sdl/x11_framebuffer.h"
#include "platform/host/sdl/x11_map_waits.h"
#include "platform/kernel/text_encoding.h"

namespace host {
namespace {

// SDL keeps one error text per thread, so this must run right after the failed call, before
// another SDL call can replace the reason.
[[noreturn]] void ThrowSdlError(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Tries the area left free by panels first, then the whole display mode, then the minimum screen,
// so callers get a width and height above zero even when SDL can tell nothing.
SDL_Rect UsableDisplayArea() {
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0) {
    return area;
  }
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    return {0, 0, mode.w, mode.h};
  }
  return {0, 0, kMinimumScreen.width, kMinimumScreen.height};
}

// PixelRect excludes its right and bottom edges, so plain differences give the size: {10, 20, 50,
// 60} becomes x 10, y 20, 40 wide, 40 high.
SDL_Rect ToSdlRect(PixelRect rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Opens the window for `layout`. A screen that fills the display gives
// up the room the window manager's frame takes, when SDL can tell it.
SDL_Window* OpenScreenWindow(ScreenLayout& layout, const SdlHostOptions& options) {
  const SDL_Rect area = UsableDisplayArea();
  const bool fillsDisplay = !options.screen;
  const int x = fillsDisplay ? area.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = fillsDisplay ? area.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  SDL_Window* window = SDL_CreateWindow("", x, y, layout.screen.width * layout.scale,
                                        layout.screen.height * layout.scale, SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    ThrowSdlError("cannot open the window");
  }
  // The window has to be shown before its frame can be measured, since the window manager adds the
  // frame to a window it manages.
  ShowWithoutWaiting(window);
  if (fillsDisplay) {
    const WindowFrame frame = AwaitWindowFrame(window);
    if (!frame.Empty()) {
      // `layout` is the caller's and is rewritten here. The scale already chosen goes in as if it
      // had been asked for, so that losing the frame's room shrinks the screen and not the scale.
      // With an area of 1920 x 1080, scale 2 and a 30-pixel title bar alone, 1920 x 1050 is left,
      // a screen of 960 x 525.
      layout = ChooseLayout({area.w - frame.left - frame.right, area.h - frame.top - frame.bottom},
                            std::nullopt, layout.scale);
      SDL_SetWindowSize(window, layout.screen.width * layout.scale,
                        layout.screen.height * layout.scale);
      // The position is that of the contents, so the frame's left and top are added to put the
      // frame's own corner at the corner of the area.
      SDL_SetWindowPosition(window, area.x + frame.left, area.y + frame.top);
    }
  }
  return window;
}

// The emulated screen drawn straight into the window's framebuffer when
// that holds it pixel for pixel, so the screen is not kept twice and a
// present copies nothing: the one shared with the X server, or else SDL's
// window surface. Otherwise a screen of its own, scaled across.
Surface ScreenFor(SDL_Window* window, const ScreenLayout& layout, const X11Framebuffer* shared) {
  const int width = layout.screen.width;
  const int height = layout.screen.height;
  if (shared != nullptr) {
    return Surface(width, height, shared->Pixels());
  }
  const SDL_Surface* target = layout.scale == 1 ? SDL_GetWindowSurface(window) : nullptr;
  // Surface is handed no pitch, so rows must follow each other without padding: 800 pixels need a
  // pitch of exactly 3200 bytes. A surface that must be locked is ruled out because its pixels may
  // be used only between lock and unlock, while the screen is drawn at any time.
  if (target != nullptr && target->w == width && target->h == height &&
      target->format->format == SDL_PIXELFORMAT_RGB888 &&
      target->pitch == target->w * static_cast<int>(sizeof(std::uint32_t)) &&
      !SDL_MUSTLOCK(target)) {
    return Surface(width, height, static_cast<std::uint32_t*>(target->pixels));
  }
  return Surface(width, height);
}

// Only an unscaled screen that fills the window can be the window's pixels.
std::unique_ptr<X11Framebuffer> SharedFramebuffer(SDL_Window* window, const ScreenLayout& layout) {
  // The size is asked of the window instead of taken from the layout, as the window manager may
  // have granted another.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (layout.scale != 1 || width != layout.screen.width || height != layout.screen.height) {
    return nullptr;
  }
  return X11Framebuffer::Open(window, width, height);
}

ScreenLayout InitialLayout(const SdlHostOptions& options) {
  const SDL_Rect area = UsableDisplayArea();
  // Checked before a window exists, so a refused option opens nothing on the display.
  if (const auto refusal = LayoutRefusal({area.w, area.h}, options.screen, options.scale)) {
    throw LayoutRefused(*refusal);
  }
  return ChooseLayout({area.w, area.h}, options.screen, options.scale);
}

}  // namespace

void SdlHost::WindowDeleter::operator()(SDL_Window* window) const { DestroyWithoutWaiting(window); }

// The order of the members matters: opening the window may shrink m_layout, and the framebuffer
// and screen are then made from the shrunk layout. The screen may draw into the framebuffer's
// memory, so it comes last and is destroyed first.
SdlHost::SdlHost(SdlHostOptions options)
    : m_layout(InitialLayout(options)),
      m_window(OpenScreenWindow(m_layout, options)),
      m_framebuffer(SharedFramebuffer(m_window.get(), m_layout)),
      m_screen(ScreenFor(m_window.get(), m_layout, m_framebuffer.get())) {
  WaitOn(m_window.get());
  ScaleCursors(m_layout.scale);
  HoldUpOnX11(m_window.get());
  SDL_GetWindowSize(m_window.get(), &m_windowSize.width, &m_windowSize.height);
  // Marks the whole screen, so the first present shows it even if little has been drawn.
  m_screen.MarkDirty({0, 0, m_screen.Width(), m_screen.Height()});
}

SdlHost::~SdlHost() = default;

SDL_Window* SdlHost::Window() const { return m_window.get(); }

void SdlHost::Translate(const SDL_Event& event, std::deque<InputEvent>& out) {
  // Handled before the viewport is built, so a size change is already in m_windowSize when the
  // same event reaches the translator.
  if (event.type == SDL_WINDOWEVENT) {
    WindowEvent(event);
  }
  m_input.Translate(event, Viewport(m_layout, m_windowSize), out);
}

void SdlHost::WindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      // The framebuffer still holds every pixel; put it all back.
      if (m_framebuffer) {
        m_framebuffer->Put({{0, 0, m_screen.Width(), m_screen.Height()}});
      } else {
        SDL_UpdateWindowSurface(m_window.get());
      }
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A window of another size no longer shows the framebuffer pixel for
      // pixel (and SDL replaces its own): the screen takes its pixels along
      // first, and is scaled across from now.
      m_screen.OwnPixels();
      // Must follow OwnPixels, as the screen may have been drawing into this memory. With no
      // framebuffer, later exposures go through SDL's window surface.
      m_framebuffer.reset();
      m_windowSize = {event.window.data1, event.window.data2};
      Present(true);
      break;
    default:
      break;
  }
}

void SdlHost::Present(bool everything) {
  // Taken even when everything is to be shown, which empties the list so the same changes are not
  // presented again next time.
  std::vector<PixelRect> dirty = m_screen.TakeDirty();
  if (everything) {
    dirty = {{0, 0, m_screen.Width(), m_screen.Height()}};
  }
  if (dirty.empty()) {
    return;
  }
  if (m_screen.Borrowed()) {
    PresentInPlace(dirty);
    return;
  }
  SDL_Surface* target = SDL_GetWindowSurface(m_window.get());
  if (target == nullptr) {
    return;
  }
  // Built from the surface's own size, so the rectangles CopyScaled cuts to the viewport stay
  // inside the memory written below.
  const Viewport viewport(m_layout, {target->w, target->h});
  const bool direct = target->format->format == SDL_PIXELFORMAT_RGB888;
  if (everything) {
    // CopyScaled writes only where the screen lies, so the borders are blacked here: an 800 x 600
    // window area in a 1000 x 700 window leaves 100 pixels at each side and 50 above and below.
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  }
  if (SDL_MUSTLOCK(target)) {
    SDL_LockSurface(target);
  }
  WindowPixels pixels;
  if (direct) {
    pixels = {static_cast<std::uint32_t*>(target->pixels),
              target->pitch / static_cast<int>(sizeof(std::uint32_t))};
  } else {
    // As large as the target, so one set of coordinates serves both. Only the rectangles just
    // written are read back.
    m_staging.resize(static_cast<std::size_t>(target->w) * static_cast<std::size_t>(target->h));
    pixels = {m_staging.data(), target->w};
  }
  std::vector<SDL_Rect> shown;
  shown.reserve(dirty.size());
  for (const PixelRect& rect : dirty) {
    const PixelRect written = CopyScaled(m_screen, rect, viewport, pixels);
    if (written.Empty()) {
      continue;
    }
    const SDL_Rect area = ToSdlRect(written);
    if (!direct) {
      const int bytesPerPixel = target->format->BytesPerPixel;
      // The staging offset counts pixels, the target's counts bytes. For an area at (10, 2), a
      // width of 800, 2 bytes per pixel and a pitch of 1600, they are 1610 pixels and 3220 bytes.
      SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888,
                        m_staging.data() + static_cast<std::ptrdiff_t>(area.y) * target->w + area.x,
                        target->w * static_cast<int>(sizeof(std::uint32_t)), target->format->format,
                        static_cast<std::uint8_t*>(target->pixels) +
                            static_cast<std::ptrdiff_t>(area.y) * target->pitch +
                            static_cast<std::ptrdiff_t>(area.x) * bytesPerPixel,
                        target->pitch);
    }
    shown.push_back(area);
  }
  if (SDL_MUSTLOCK(target)) {
    SDL_UnlockSurface(target);
  }
  // The rectangles in `shown` leave out the black borders, so a full present updates the whole
  // window.
  if (everything) {
    SDL_UpdateWindowSurface(m_window.get());
  } else if (!shown.empty()) {
    SDL_UpdateWindowSurfaceRects(m_window.get(), shown.data(), static_cast<int>(shown.size()));
  }
  if (!shown.empty()) {
    ReportFirstFrame();
  }
}

// Needs an unscaled screen at the window's origin: the rectangles are used as window coordinates,
// with no viewport between.
void SdlHost::PresentInPlace(const std::vector<PixelRect>& dirty) {
  if (m_framebuffer) {
    m_framebuffer->Put(dirty);
  } else {
    std::vector<SDL_Rect> shown;
    shown.reserve(dirty.size());
    for (const PixelRect& rect : dirty) {
      shown.push_back(ToSdlRect(rect));
    }
    SDL_UpdateWindowSurfaceRects(m_window.get(), shown.data(), static_cast<int>(shown.size()));
  }
  ReportFirstFrame();
}

void SdlHost::MoveCursorTo(int x, int y) {
  // Naming PixelPoint picks the overload that gives the middle of the scaled pixel.
  const PixelPoint at = Viewport(m_layout, m_windowSize).ScreenToWindow(PixelPoint{x, y});
  SDL_WarpMouseInWindow(m_window.get(), at.x, at.y);
}

void SdlHost::SetTitle(const std::string& title) {
  // Title and window both start out empty, so an empty first title needs no call either.
  if (title == m_title) {
    return;
  }
  m_title = title;
  SDL_SetWindowTitle(m_window.get(), kernel::AnsiToUtf8(title).c_str());
}

void SdlHost::SetIcon(int width, int height, const std::uint32_t* pixels) {
  // When no surface can be made, the window keeps the icon it had.
  if (const SurfaceHandle icon = IconSurface(width, height, pixels)) {
    SDL_SetWindowIcon(m_window.get(), icon.get());
  }
}

}  // namespace host
