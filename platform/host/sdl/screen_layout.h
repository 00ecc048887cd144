// How the emulated screen meets the real display: its size and whole-number
// scale chosen from the display's usable area (or the --screen and --scale
// options), and the viewport that places the scaled screen in the window and
// maps pixels both ways.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/host/surface.h"

namespace host {

// The smallest emulated screen the program's windows and dialogs fit on.
inline constexpr PixelSize kMinimumScreen = {640, 480};

struct ScreenLayout {
  PixelSize screen;
  int scale = 1;
  friend bool operator==(const ScreenLayout&, const ScreenLayout&) = default;
};

// Floor division, so that window pixels left of or above the screen map to
// negative screen pixels rather than to pixel 0 of a rounding towards zero.
int FloorDivide(int value, int divisor);

// The scale at which the System font stays readable: 1 up to a 1920 x 1080
// display, then one more for each further 1920 x 1080 the display holds in
// both directions, never so large that the screen drops below the minimum.
int ReadableScale(PixelSize display);

// `screen` and `scale` are the options as given. Without a screen size the
// screen fills the display at the scale; with one and without a scale, the
// scale is the largest that fits the display.
ScreenLayout ChooseLayout(PixelSize display, std::optional<PixelSize> screen,
                          std::optional<int> scale);

// Why the --screen and --scale asked for cannot be shown on `display`, for
// the user: a screen whose window would not fit the display, or a scale that
// leaves less than the minimum screen, with the scales that would do. None
// when they fit (or were not given).
std::optional<std::string> LayoutRefusal(PixelSize display, std::optional<PixelSize> screen,
                                         std::optional<int> scale);

// Thrown by a device whose display cannot show the layout asked for.
class LayoutRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The scaled screen inside a window of `window` pixels: centred when the
// window is larger (the rest letterboxed), anchored top-left and cut off
// when it is smaller.
class Viewport {
 public:
  Viewport(ScreenLayout layout, PixelSize window);

  int Scale() const { return m_layout.scale; }
  PixelSize Window() const { return m_window; }
  int OffsetX() const { return m_offsetX; }
  int OffsetY() const { return m_offsetY; }

  // A window pixel to the screen pixel under it, clamped to the screen, as
  // the mouse cannot leave a real screen either.
  PixelPoint WindowToScreen(PixelPoint window) const;
  // The window pixel at the middle of those that show a screen pixel.
  PixelPoint ScreenToWindow(PixelPoint screen) const;
  // A screen rectangle to the window pixels that show it, cut to the window.
  PixelRect ScreenToWindow(PixelRect rect) const;

 private:
  ScreenLayout m_layout;
  PixelSize m_window;
  int m_offsetX;
  int m_offsetY;
};

}  // namespace host
