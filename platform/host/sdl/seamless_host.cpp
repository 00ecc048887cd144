// The seamless device on X11: SDL's borderless windows for the native
// windows, Xlib beside SDL where SDL has no call (the pointer's root
// position, restacking, the work area, holding the pointer, shared images).
#include "platform/host/sdl/seamless_host.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "platform/host/sdl/monitor_layout.h"
#include "platform/host/sdl/scaled_copy.h"
#include "platform/host/sdl/x11_failures.h"
#include "platform/host/sdl/x11_map_waits.h"
#include "platform/host/sdl/x11_properties.h"
#include "platform/kernel/text_encoding.h"

#ifdef TELRA_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace host {

#ifdef TELRA_HAVE_X11

namespace {

::Display* XDisplayOf(void* display) { return static_cast<::Display*>(display); }

// The X id of an SDL window, or 0 when SDL cannot name one. The version has to be filled in first:
// SDL_GetWindowWMInfo reads it to know which layout of the struct the caller was built with.
unsigned long XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return 0;
  }
  return info.info.x11.window;
}

// Scales the edges, not the size, so neighbouring rectangles still touch without a gap: {10, 5,
// 30, 15} at scale 2 becomes {20, 10, 60, 30}.
PixelRect Scaled(PixelRect rect, int scale) {
  return {rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
}

// Windows with no size yet still get a native window of one pixel.
PixelRect AtLeastOnePixel(PixelRect rect) {
  // X refuses a window of zero width or height. Applied before scaling, so {5, 5, 5, 5} becomes
  // {5, 5, 6, 6} and is one emulated pixel, not one display pixel.
  return {rect.left, rect.top, std::max(rect.right, rect.left + 1),
          std::max(rect.bottom, rect.top + 1)};
}

// A window shown without being activated (the City List) asks the window
// manager not to give it the focus either.
void MapWithoutFocus(::Display* display, unsigned long window) {
  // A user time of zero is the window manager convention for "do not focus this when it appears".
  // It is looked at when the window is mapped, so this has to run before SDL_ShowWindow.
  const Atom userTime = XInternAtom(display, "_NET_WM_USER_TIME", False);
  const long zero = 0;
  XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&zero), 1);
}

// The first `count` CARDINALs of a root window property.
std::vector<long> RootCardinals(::Display* display, const char* name, long count) {
  const Atom property = XInternAtom(display, name, True);
  if (property == None) {
    return {};
  }
  const std::vector<unsigned long> values =
      WindowProperty32(display, DefaultRootWindow(display), property, XA_CARDINAL, count);
  return std::vector<long>(values.begin(), values.end());
}

// Where the window is on the root window now, in display pixels. SDL's own
// move and size events leave sizes out at times (a maximise under some
// managers), so the server is asked.
std::optional<PixelRect> RootGeometry(::Display* display, unsigned long window) {
  ::Window root = None;
  ::Window child = None;
  int x = 0;
  int y = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  if (XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) == 0 ||
      XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) == 0) {
    return std::nullopt;
  }
  return PixelRect{x, y, x + static_cast<int>(width), y + static_cast<int>(height)};
}

// Buttons beyond the third give no value, and X11Event then drops the press and the release alike.
std::optional<MouseButton> ButtonOf(unsigned int xButton) {
  switch (xButton) {
    case Button1:
      return MouseButton::Left;
    case Button2:
      return MouseButton::Middle;
    case Button3:
      return MouseButton::Right;
    default:
      return std::nullopt;  // the wheel
  }
}

}  // namespace

void SeamlessHost::WindowDeleter::operator()(SDL_Window* window) const {
  DestroyWithoutWaiting(window);
}

SeamlessHost::SeamlessHost(std::optional<int> scale)
    : m_anchor([] {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
          throw SeamlessUnavailable("seamless windows need an X11 display");
        }
        SDL_Window* anchor =
            SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
        if (anchor == nullptr) {
          throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        }
        return anchor;
      }()),
      m_screen(1, 1) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(m_anchor.get(), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    throw SeamlessUnavailable("seamless windows need an X11 display");
  }
  m_display = info.info.x11.display;
  ::Display* display = XDisplayOf(m_display);
  m_displaySize = {DisplayWidth(display, DefaultScreen(display)),
                   DisplayHeight(display, DefaultScreen(display))};
  if (const auto refusal = LayoutRefusal(m_displaySize, std::nullopt, scale)) {
    throw LayoutRefused(*refusal);
  }
  m_layout = ChooseLayout(m_displaySize, std::nullopt, scale);
  m_hints.emplace(m_display);
  m_displayMonitors.emplace(m_display);
  m_monitors = ScreenMonitors(m_displayMonitors->Read(), m_layout.scale, m_layout.screen);
  const PixelSize imageSize = {m_layout.screen.width * m_layout.scale,
                               m_layout.screen.height * m_layout.scale};
  m_image = X11Framebuffer::Open(m_anchor.get(), imageSize.width, imageSize.height,
                                 X11Framebuffer::Transport::SharedOrSent);
  if (!m_image) {
    throw SeamlessUnavailable("the X server shows no 24-bit colour");
  }
  m_screen = m_layout.scale == 1
                 ? Surface(m_layout.screen.width, m_layout.screen.height, m_image->Pixels())
                 : Surface(m_layout.screen.width, m_layout.screen.height);
  m_pointerHold = std::make_unique<X11PointerHold>(m_display, m_layout.scale);
  WaitOn(m_anchor.get());
  ScaleCursors(m_layout.scale);
  HoldUpOnX11(m_anchor.get());
  // The pointer's root position and every window's own events come from
  // the X events themselves.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // A held button is followed by X itself (its grab of the pressed window);
  // SDL's own capture would end the pointer hold of an open menu.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
}

SeamlessHost::~SeamlessHost() = default;

void SeamlessHost::SetIcon(int width, int height, const std::uint32_t* pixels) {
  m_icon = IconSurface(width, height, pixels);
  for (auto& [id, native] : m_natives) {
    if (m_icon && !native.destroyed && native.shown.kind == WindowKind::Normal) {
      SDL_SetWindowIcon(native.window.get(), m_icon.get());
      native.miniature = {};  // a minimised window's picture is put back at the next frame
    }
  }
}

void SeamlessHost::MoveCursorTo(int x, int y) {
  const PixelPoint at = DisplayViewport().ScreenToWindow(PixelPoint{x, y});
  SDL_WarpMouseGlobal(at.x, at.y);
}

PixelRect SeamlessHost::WorkArea() {
  const PixelRect screen = {0, 0, m_screen.Width(), m_screen.Height()};
  ::Display* display = XDisplayOf(m_display);
  const std::vector<long> desktop = RootCardinals(display, "_NET_CURRENT_DESKTOP", 1);
  const long index = desktop.empty() ? 0 : desktop[0];
  const std::vector<long> areas = RootCardinals(display, "_NET_WORKAREA", 4 * (index + 1));
  if (areas.size() < static_cast<std::size_t>(4 * (index + 1))) {
    return screen;
  }
  const long* area = areas.data() + 4 * index;
  const PixelRect work = Intersect(
      ScreenPixelsInside({static_cast<int>(area[0]), static_cast<int>(area[1]),
                          static_cast<int>(area[0] + area[2]), static_cast<int>(area[1] + area[3])},
                         m_layout.scale),
      screen);
  return work.Empty() ? screen : work;
}

// For SDL's events, which name a window by SDL's id; ByXWindow does the same for raw X events.
// Both return null for a window that is not in the map, such as the anchor, and both still find
// entries marked destroyed, so callers check that flag where it matters.
SeamlessHost::Native* SeamlessHost::BySdlId(std::uint32_t id) {
  for (auto& [key, native] : m_natives) {
    if (native.sdlId == id) {
      return &native;
    }
  }
  return nullptr;
}

SeamlessHost::Native* SeamlessHost::ByXWindow(unsigned long window) {
  for (auto& [key, native] : m_natives) {
    if (native.xWindow == window) {
      return &native;
    }
  }
  return nullptr;
}

void SeamlessHost::ShowWindows(const std::vector<TopLevelWindow>& windows) {
  m_windows = windows;
  // Bottom first, so an owner has its native window before what it owns.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    Apply(*it);
  }
  for (auto it = m_natives.begin(); it != m_natives.end();) {
    const std::uint32_t id = it->first;
    if (std::none_of(windows.begin(), windows.end(),
                     [id](const TopLevelWindow& w) { return w.id == id; })) {
      it = m_natives.erase(it);
    } else {
      ++it;
    }
  }
  Restack(0);
  UpdatePointerHold();
  const auto active = std::find_if(windows.begin(), windows.end(),
                                   [](const TopLevelWindow& window) { return window.active; });
  FocusActive(m_focus.Shown(active != windows.end() ? active->id : 0));
}

bool SeamlessHost::OpenWindow(const TopLevelWindow& window) {
  return m_natives.contains(window.id) || Create(window) != nullptr;
}

SeamlessHost::Native* SeamlessHost::Create(const TopLevelWindow& window) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (window.kind == WindowKind::PopupMenu) {
    flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
  } else {
    // Sizable for SDL, so that SDL leaves the size hints alone: the window
    // manager hears of them from HintManager.
    flags |= SDL_WINDOW_RESIZABLE;
    flags |= window.owner != 0 ? SDL_WINDOW_SKIP_TASKBAR : 0;
    flags |= window.topmost ? SDL_WINDOW_ALWAYS_ON_TOP : 0;
  }
  const PixelRect place = Scaled(AtLeastOnePixel(window.rect), m_layout.scale);
  SDL_Window* created =
      SDL_CreateWindow(kernel::AnsiToUtf8(window.caption).c_str(), place.left, place.top,
                       place.right - place.left, place.bottom - place.top, flags);
  if (created == nullptr) {
    std::cerr << "telra: cannot open a window: " << SDL_GetError() << "\n";
    return nullptr;
  }
  Native& native = m_natives[window.id];
  native.window.reset(created);
  native.xWindow = XWindowOf(created);
  native.sdlId = SDL_GetWindowID(created);
  native.shown = window;
  native.placed = place;
  const auto owner = m_natives.find(window.owner);
  if (owner != m_natives.end() && window.kind == WindowKind::Normal) {
    SDL_SetWindowModalFor(created, owner->second.window.get());  // WM_TRANSIENT_FOR
  }
  if (m_icon && window.kind == WindowKind::Normal) {
    SDL_SetWindowIcon(created, m_icon.get());
  }
  return &native;
}

// Moves and resizes only where something differs from the last known place. Each new place is also
// remembered in `asked`, so that NativeChanged can tell the server's confirmation of our own
// request from a move made by the user.
void SeamlessHost::Place(Native& native, PixelRect place) {
  if (place == native.placed) {
    return;
  }
  SDL_Window* window = native.window.get();
  if (place.left != native.placed.left || place.top != native.placed.top) {
    SDL_SetWindowPosition(window, place.left, place.top);
  }
  if (place.right - place.left != native.placed.right - native.placed.left ||
      place.bottom - place.top != native.placed.bottom - native.placed.top) {
    SDL_SetWindowSize(window, place.right - place.left, place.bottom - place.top);
  }
  native.placed = place;
  // The server confirms each in turn; a long drag keeps only the latest.
  constexpr std::size_t kMostAsked = 64;
  // Keeps the list bounded when confirmations do not arrive: the oldest request gives way to the
  // newest.
  if (native.asked.size() == kMostAsked) {
    native.asked.erase(native.asked.begin());
  }
  native.asked.push_back(place);
  native.putWhole = true;
}

void SeamlessHost::Apply(const TopLevelWindow& window) {
  auto found = m_natives.find(window.id);
  if (found == m_natives.end() && !window.visible) {
    return;
  }
  const bool isNew = found == m_natives.end();
  Native* made = isNew ? Create(window) : &found->second;
  if (made == nullptr) {
    return;
  }
  Native& native = *made;
  SDL_Window* sdl = native.window.get();
  if (!window.visible) {
    // A native window destroyed from outside is let go once the window is
    // hidden (its close request is not wanted then), so that showing the
    // window again makes a new one.
    if (native.destroyed || (native.mapped && !HideWithoutWaiting(sdl))) {
      m_natives.erase(window.id);
      return;
    }
    native.mapped = false;
    native.shown = window;
    return;
  }
  if (native.destroyed) {
    native.shown = window;
    return;
  }
  if (!isNew && window.caption != native.shown.caption) {
    SDL_SetWindowTitle(sdl, kernel::AnsiToUtf8(window.caption).c_str());
  }
  if (!isNew && window.topmost != native.shown.topmost && window.kind == WindowKind::Normal) {
    SDL_SetWindowAlwaysOnTop(sdl, window.topmost ? SDL_TRUE : SDL_FALSE);
  }
  if (!window.iconic) {
    const PixelRect place = Scaled(AtLeastOnePixel(window.rect), m_layout.scale);
    if (window.kind == WindowKind::Normal) {
      HintManager(native, window, place);
    }
    Place(native, place);
  }
  if (!native.mapped) {
    if (!window.active) {
      MapWithoutFocus(XDisplayOf(m_display), native.xWindow);
    }
    // Gone from outside: its destruction's notice, in the queue by now,
    // becomes the window's close request.
    if (!ShowWithoutWaiting(sdl)) {
      return;
    }
    native.mapped = true;
    native.putWhole = true;
    native.iconic = false;
  }
  if (window.iconic != native.iconic) {
    if (window.iconic) {
      SDL_MinimizeWindow(sdl);
    } else {
      if (!RestoreWithoutWaiting(sdl)) {
        return;
      }
      native.putWhole = true;
    }
    native.iconic = window.iconic;
  }
  native.shown = window;
}

void SeamlessHost::HintManager(Native& native, const TopLevelWindow& window, PixelRect place) {
  const ManagerHints hints = HintsFor(window, place, m_layout.scale);
  if (hints != native.hints) {
    m_hints->Set(native.xWindow, hints);
    native.hints = hints;
  }
  // Asked before the window is placed, so the manager keeps the place it
  // had as the one to restore to.
  if (const std::optional<bool> maximized = native.maximized.Ask(window.zoomed)) {
    m_hints->AskMaximized(native.xWindow, *maximized, native.mapped);
  }
}

void SeamlessHost::ManagerStateChanged(Native& native, std::deque<InputEvent>& out) {
  const std::optional<InputKind> change = native.maximized.Observe(
      m_hints->IsMaximized(native.xWindow), native.shown.zoomed, native.shown.iconic);
  if (change) {
    InputEvent event;
    event.kind = *change;
    event.window = native.shown.id;
    out.push_back(event);
  }
}

void SeamlessHost::MonitorsNoticed(std::deque<InputEvent>& out) {
  std::vector<Monitor> monitors =
      ScreenMonitors(m_displayMonitors->Read(), m_layout.scale, m_layout.screen);
  if (monitors != m_monitors) {
    m_monitors = std::move(monitors);
    InputEvent changed;
    changed.kind = InputKind::MonitorsChanged;
    out.push_back(changed);
  }
}

void SeamlessHost::Restack(std::uint32_t raiseFrom) {
  ::Display* display = XDisplayOf(m_display);
  std::vector<std::uint32_t> order;  // bottom first
  for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) {
    const auto found = m_natives.find(it->id);
    if (found != m_natives.end() && found->second.mapped && !found->second.iconic &&
        !found->second.destroyed && it->kind == WindowKind::Normal) {
      order.push_back(it->id);
    }
  }
  // A window that has one below it that used to lie above it is raised,
  // and every window above it with it; the others keep their places. A
  // window new to the stack was mapped on top of the last.
  std::size_t newcomers = 0;
  std::size_t highestKept = 0;
  bool raising = false;
  for (const std::uint32_t id : order) {
    raising = raising || id == raiseFrom;
    const auto was = std::find(m_stack.begin(), m_stack.end(), id);
    const std::size_t position = was != m_stack.end()
                                     ? static_cast<std::size_t>(was - m_stack.begin()) + 1
                                     : m_stack.size() + 1 + newcomers++;
    if (!raising && position < highestKept) {
      raising = true;
    }
    if (raising) {
      XRaiseWindow(display, m_natives[id].xWindow);
    } else {
      highestKept = position;
    }
  }
  m_stack = std::move(order);
  // Menus float over everything of ours.
  for (auto& [id, native] : m_natives) {
    if (native.mapped && !native.destroyed && native.shown.kind == WindowKind::PopupMenu) {
      XRaiseWindow(display, native.xWindow);
    }
  }
  XFlush(display);
}

bool SeamlessHost::MenuShown() const {
  return std::any_of(m_natives.begin(), m_natives.end(), [](const auto& entry) {
    const Native& native = entry.second;
    return native.mapped && !native.destroyed && native.shown.kind == WindowKind::PopupMenu;
  });
}

void SeamlessHost::UpdatePointerHold() { m_pointerHold->Hold(m_captured || MenuShown()); }

void SeamlessHost::HoldPointer(bool held) {
  m_captured = held;
  UpdatePointerHold();
}

void SeamlessHost::ShowCursorShape(const std::string& name) {
  SdlDevice::ShowCursorShape(name);
  m_pointerHold->Show(name);
}

bool SeamlessHost::OverOurWindows(int rootX, int rootY) const {
  return std::any_of(m_natives.begin(), m_natives.end(), [&](const auto& entry) {
    const Native& native = entry.second;
    return native.mapped && !native.iconic && !native.destroyed && rootX >= native.placed.left &&
           rootX < native.placed.right && rootY >= native.placed.top &&
           rootY < native.placed.bottom;
  });
}

void SeamlessHost::HeldButton(const void* raw, std::deque<InputEvent>& out) {
  const auto& event = static_cast<const ::XEvent*>(raw)->xbutton;
  const std::optional<MouseButton> button = ButtonOf(event.button);
  const bool handOn = event.type == ButtonPress && button && MenuShown() &&
                      !OverOurWindows(event.x_root, event.y_root);
  m_pointerHold->ButtonRead(handOn);
  if (!button) {
    return;  // the wheel
  }
  Mouse(event.type == ButtonPress ? InputKind::ButtonDown : InputKind::ButtonUp, event.x_root,
        event.y_root, *button, out);
  // The release goes to the window the press was handed to.
  if (handOn) {
    Mouse(InputKind::ButtonUp, event.x_root, event.y_root, *button, out);
  }
}

void SeamlessHost::FocusActive(std::optional<std::uint32_t> wanted) {
  if (!wanted) {
    return;
  }
  const auto found = m_natives.find(*wanted);
  if (found == m_natives.end() || !found->second.mapped || found->second.destroyed ||
      found->second.iconic || found->second.shown.kind != WindowKind::Normal) {
    return;
  }
  SDL_RaiseWindow(found->second.window.get());
  SDL_SetWindowInputFocus(found->second.window.get());
}

// The image has no pixels beyond the emulated screen, while a window may well hang over its edge.
PixelRect SeamlessHost::OnDisplay(PixelRect rect) const {
  return Intersect(rect, {0, 0, m_screen.Width(), m_screen.Height()});
}

// Copies one part of the image to a window; `rect` is in emulated screen pixels. For a window at
// {100, 50, 300, 200} and scale 2, the rectangle {90, 60, 150, 80} is cut to {100, 60, 150, 80},
// read from the image at {200, 120, 300, 160} and put at (0, 20) in the window. The caller flushes
// the image afterwards.
void SeamlessHost::Put(Native& native, PixelRect rect) {
  const PixelRect visible = OnDisplay(Intersect(rect, native.shown.rect));
  if (visible.Empty()) {
    return;
  }
  const int scale = m_layout.scale;
  m_image->PutTo(native.xWindow, Scaled(visible, scale),
                 (visible.left - native.shown.rect.left) * scale,
                 (visible.top - native.shown.rect.top) * scale);
}

void SeamlessHost::Present() {
  if (m_resync) {
    // When the window system kept another window active than the one the
    // manager focused, that window and what lies above it are raised again;
    // raising the focused one too would be asking the manager for it.
    const auto active = std::find_if(m_windows.begin(), m_windows.end(),
                                     [](const TopLevelWindow& window) { return window.active; });
    if (active != m_windows.end() && active->id != m_focus.Focused()) {
      Restack(active->id);
    }
    m_resync = false;
  }
  const std::vector<PixelRect> dirty = m_screen.TakeDirty();
  if (m_layout.scale != 1) {
    const Viewport viewport = DisplayViewport();
    const WindowPixels scaled = {m_image->Pixels(), m_layout.screen.width * m_layout.scale};
    for (const PixelRect& rect : dirty) {
      CopyScaled(m_screen, rect, viewport, scaled);
    }
  }
  ShowMiniatures(dirty);
  bool shown = false;
  bool put = false;
  for (auto& [id, native] : m_natives) {
    if (!native.mapped || native.iconic || native.destroyed) {
      continue;
    }
    if (native.putWhole) {
      native.putWhole = false;
      if (m_layout.scale != 1) {
        // Not marked dirty: the scaled image may not hold it yet.
        CopyScaled(m_screen, OnDisplay(native.shown.rect), DisplayViewport(),
                   {m_image->Pixels(), m_layout.screen.width * m_layout.scale});
      }
      Put(native, native.shown.rect);
      put = true;
    } else {
      for (const PixelRect& rect : dirty) {
        if (!Intersect(rect, native.shown.rect).Empty()) {
          Put(native, rect);
          put = true;
        }
      }
    }
    shown = shown || (put && native.shown.kind == WindowKind::Normal);
  }
  if (put) {
    m_image->Flush();
  }
  if (shown) {
    ReportFirstFrame();
  }
}

void SeamlessHost::ShowMiniatures(const std::vector<PixelRect>& dirty) {
  for (auto& [id, native] : m_natives) {
    if (native.destroyed || native.shown.kind != WindowKind::Normal) {
      continue;
    }
    const PixelRect icon = native.shown.rect;
    const bool minimised = native.mapped && native.shown.iconic;
    if (minimised && (native.miniature.Empty() ||
                      std::any_of(dirty.begin(), dirty.end(), [&](const PixelRect& rect) {
                        return !Intersect(rect, icon).Empty();
                      }))) {
      IconPicture picture = IconPictureOf(m_screen, icon);
      if (picture.Empty() || picture == native.miniature) {
        continue;
      }
      if (const SurfaceHandle surface =
              IconSurface(picture.width, picture.height, picture.pixels.data())) {
        SDL_SetWindowIcon(native.window.get(), surface.get());
        native.miniature = std::move(picture);
      }
    } else if (!minimised && !native.miniature.Empty()) {
      if (m_icon) {
        SDL_SetWindowIcon(native.window.get(), m_icon.get());
      }
      native.miniature = {};
    }
  }
}

void SeamlessHost::Mouse(InputKind kind, int rootX, int rootY, MouseButton button,
                         std::deque<InputEvent>& out) {
  m_input.Mouse(kind, {rootX, rootY}, DisplayViewport(), button, out);
}

// Takes the scaled screen's own size, not m_displaySize, so no margin is added for centring: the
// emulated screen starts at the display's top left corner, as the placing of the windows and Put
// assume.
Viewport SeamlessHost::DisplayViewport() const {
  return Viewport(
      m_layout, {m_layout.screen.width * m_layout.scale, m_layout.screen.height * m_layout.scale});
}

void SeamlessHost::X11Event(const void* raw, std::deque<InputEvent>& out) {
  const auto& event = *static_cast<const ::XEvent*>(raw);
  switch (event.type) {
    case MotionNotify:
      Mouse(InputKind::MouseMove, event.xmotion.x_root, event.xmotion.y_root, MouseButton::Left,
            out);
      break;
    case ButtonPress:
    case ButtonRelease:
      if (event.xbutton.window == m_pointerHold->EventWindow()) {
        HeldButton(&event, out);
      } else if (const auto button = ButtonOf(event.xbutton.button)) {
        Mouse(event.type == ButtonPress ? InputKind::ButtonDown : InputKind::ButtonUp,
              event.xbutton.x_root, event.xbutton.y_root, *button, out);
      }
      break;
    case Expose:
      if (Native* native = ByXWindow(event.xexpose.window); native && !native->destroyed) {
        const int scale = m_layout.scale;
        const PixelRect& rect = native->shown.rect;
        Put(*native, {rect.left + event.xexpose.x / scale, rect.top + event.xexpose.y / scale,
                      rect.left + (event.xexpose.x + event.xexpose.width + scale - 1) / scale,
                      rect.top + (event.xexpose.y + event.xexpose.height + scale - 1) / scale});
        m_image->Flush();
      }
      break;
    case UnmapNotify:
      // A window destroyed from outside is first unmapped, which SDL takes
      // for a minimise: known destroyed now, it is not.
      if (Native* native = ByXWindow(event.xunmap.window);
          native != nullptr && !native->destroyed && IsGone(native->window.get())) {
        Destroyed(event.xunmap.window, out);
      }
      break;
    case DestroyNotify:
      Destroyed(event.xdestroywindow.window, out);
      break;
    case ConfigureNotify:
      if (Native* native = ByXWindow(event.xconfigure.window); native && !native->destroyed) {
        if (const auto actual = RootGeometry(XDisplayOf(m_display), native->xWindow)) {
          NativeChanged(*native, *actual, out);
        }
      }
      break;
    case PropertyNotify:
      if (Native* native = ByXWindow(event.xproperty.window);
          native != nullptr && !native->destroyed &&
          m_hints->IsStateProperty(event.xproperty.atom)) {
        ManagerStateChanged(*native, out);
      }
      break;
    case EnterNotify:
    case LeaveNotify:
      // SDL lets go of every pointer grab whenever it settles a focus
      // change; a hold takes the pointer back.
      if (event.xcrossing.mode == NotifyUngrab) {
        m_pointerHold->Retake();
      }
      break;
    case FocusIn:
      if (event.xfocus.mode == NotifyGrab || event.xfocus.mode == NotifyUngrab) {
        break;
      }
      if (Native* native = ByXWindow(event.xfocus.window);
          native != nullptr && native->shown.kind == WindowKind::Normal &&
          m_focus.FocusCame(native->shown.id)) {
        InputEvent activated;
        activated.kind = InputKind::WindowActivated;
        activated.window = native->shown.id;
        out.push_back(activated);
        // If the window system keeps another window active (this one
        // waits for its dialog), the native side is put back in its order.
        m_resync = true;
      }
      break;
    case FocusOut:
      if (ByXWindow(event.xfocus.window) == nullptr) {
        break;
      }
      if (event.xfocus.mode == NotifyGrab) {
        // A key binding of the manager's (Alt+Space, Alt+Tab) grabbed the
        // keyboard: the keys held here were not pressed alone.
        InputEvent taken;
        taken.kind = InputKind::KeysTaken;
        out.push_back(taken);
      } else if (event.xfocus.mode != NotifyUngrab && event.xfocus.detail != NotifyInferior) {
        m_focus.FocusWent();
      }
      break;
    default:
      if (m_displayMonitors->TakeNotice(&event)) {
        MonitorsNoticed(out);
      }
      break;
  }
}

// Marks the entry and keeps it: the machine may answer the close request in its own time, and
// ShowWindows removes the entry when the window leaves the list.
void SeamlessHost::Destroyed(unsigned long window, std::deque<InputEvent>& out) {
  // Someone else's doing (ours go from the list first): the window's close
  // request, as the window manager's close would be.
  Native* native = ByXWindow(window);
  if (native == nullptr || native->destroyed) {
    return;
  }
  native->destroyed = true;
  native->mapped = false;
  InputEvent close;
  close.kind = InputKind::CloseRequest;
  close.window = native->shown.id;
  out.push_back(close);
}

void SeamlessHost::NativeChanged(Native& native, PixelRect actual, std::deque<InputEvent>& out) {
  const auto confirmed = std::find(native.asked.begin(), native.asked.end(), actual);
  if (confirmed != native.asked.end()) {
    native.asked.erase(native.asked.begin(), confirmed + 1);
    return;
  }
  if (native.asked.empty() && actual == native.placed) {
    return;  // one more notice of what is known
  }
  native.asked.clear();
  native.placed = actual;
  if (native.shown.iconic || native.destroyed) {
    return;
  }
  // A maximise or restore by the manager comes with its own move and size,
  // before or after its change of state: the state goes first, so the
  // emulated window keeps the place it is restored to.
  ManagerStateChanged(native, out);
  const int scale = m_layout.scale;
  InputEvent moved;
  moved.kind = InputKind::WindowMoved;
  moved.window = native.shown.id;
  moved.x = FloorDivide(actual.left, scale);
  moved.y = FloorDivide(actual.top, scale);
  moved.width = (actual.right - actual.left) / scale;
  moved.height = (actual.bottom - actual.top) / scale;
  out.push_back(moved);
}

void SeamlessHost::WindowEvent(const SDL_Event& event, std::deque<InputEvent>& out) {
  Native* native = BySdlId(event.window.windowID);
  if (native == nullptr || native->destroyed) {
    return;
  }
  InputEvent report;
  report.window = native->shown.id;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // The unmap of a window the host hid is no minimise.
      if (!native->mapped) {
        break;
      }
      native->iconic = true;
      if (!native->shown.iconic) {
        report.kind = InputKind::WindowMinimized;
        out.push_back(report);
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (native->iconic) {
        native->iconic = false;
        native->putWhole = true;
        if (native->shown.iconic) {
          report.kind = InputKind::WindowRestored;
          out.push_back(report);
        }
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      report.kind = InputKind::CloseRequest;
      out.push_back(report);
      break;
    default:
      break;
  }
}

void SeamlessHost::Translate(const SDL_Event& event, std::deque<InputEvent>& out) {
  switch (event.type) {
    case SDL_SYSWMEVENT:
      if (event.syswm.msg != nullptr && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        X11Event(&event.syswm.msg->msg.x11.event, out);
      }
      break;
    case SDL_WINDOWEVENT:
      WindowEvent(event, out);
      break;
    case SDL_MOUSEMOTION:
      // A move with no button held reaches us only as SDL's own event (X's
      // motion comes through here only under a grab): the window's place on
      // the display makes the position a root one. A move reported twice is
      // passed over by the translator.
      if (const Native* native = BySdlId(event.motion.windowID); native && !native->destroyed) {
        Mouse(InputKind::MouseMove, native->placed.left + event.motion.x,
              native->placed.top + event.motion.y, MouseButton::Left, out);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_QUIT:
      m_input.Translate(event, Viewport(m_layout, m_displaySize), out);
      break;
    default:
      break;  // buttons come from X's own events, with root positions
  }
}

void SeamlessHost::Settled(std::deque<InputEvent>& out) {
  if (m_focus.Settle()) {
    InputEvent left;
    left.kind = InputKind::Deactivated;
    out.push_back(left);
  }
}

std::optional<InputEvent> SeamlessHost::WaitForInput(std::optional<std::uint32_t> deadline) {
  std::optional<InputEvent> event = SdlDevice::WaitForInput(deadline);
  m_focus.Handed(event);
  return event;
}

#else

void SeamlessHost::WindowDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

// Without X11 the constructor always throws, so no object ever exists and the empty members below
// never run; they are there so that the class links.
SeamlessHost::SeamlessHost(std::optional<int>) : m_screen(1, 1) {
  throw SeamlessUnavailable("seamless windows need an X11 display");
}

SeamlessHost::~SeamlessHost() = default;
void SeamlessHost::SetIcon(int, int, const std::uint32_t*) {}
bool SeamlessHost::OpenWindow(const TopLevelWindow&) { return false; }
void SeamlessHost::ShowWindows(const std::vector<TopLevelWindow>&) {}
PixelRect SeamlessHost::WorkArea() { return {}; }
void SeamlessHost::MoveCursorTo(int, int) {}
void SeamlessHost::ShowCursorShape(const std::string&) {}
void SeamlessHost::HoldPointer(bool) {}
void SeamlessHost::Present() {}
void SeamlessHost::Translate(const SDL_Event&, std::deque<InputEvent>&) {}
void SeamlessHost::Settled(std::deque<InputEvent>&) {}
std::optional<InputEvent> SeamlessHost::WaitForInput(std::optional<std::uint32_t>) {
  return std::nullopt;
}

#endif

}  // namespace host
