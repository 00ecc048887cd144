// Choosing the emulated screen's size and scale, and placing it in the window.
#include "platform/host/sdl/screen_layout.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

// Works out how large an emulated screen to use, how many display pixels each of its pixels takes,
// and where it sits in a window. LayoutRefusal checks the user's options; ChooseLayout does not
// refuse but raises sizes and scales that are too small, so a caller that wants the refusal must
// ask for it first. The chosen layout feeds Viewport, whose offsets are fixed at construction, so
// a resized window needs a new one.
constexpr PixelSize kReadableAtScaleOne = {1920, 1080};

PixelSize AtLeastMinimum(PixelSize size) {
  return {std::max(size.width, kMinimumScreen.width), std::max(size.height, kMinimumScreen.height)};
}

std::string SizeText(PixelSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

bool Holds(PixelSize outer, PixelSize inner) {
  return inner.width <= outer.width && inner.height <= outer.height;
}

// "scales that fit: 1, 2", or what to do when none does.
std::string FittingScales(PixelSize display, std::optional<PixelSize> screen) {
  // With a screen size, the scaled window must fit the display; without one, the display divided
  // by the scale must hold the minimum. A 1920 x 1080 display gives 1 and 2, as 3 leaves only 640
  // x 360.
  std::vector<int> scales;
  for (int scale = 1; scale <= 16; ++scale) {
    const bool fits = screen
                          ? Holds(display, {screen->width * scale, screen->height * scale})
                          : Holds({display.width / scale, display.height / scale}, kMinimumScreen);
    if (fits) {
      scales.push_back(scale);
    }
  }
  if (scales.empty()) {
    return screen ? "no scale fits"
                  : "no scale fits: the display is smaller than " + SizeText(kMinimumScreen);
  }
  std::string text = "scales that fit: ";
  for (std::size_t i = 0; i < scales.size(); ++i) {
    text += (i > 0 ? ", " : "") + std::to_string(scales[i]);
  }
  return text;
}

}  // namespace

std::optional<std::string> LayoutRefusal(PixelSize display, std::optional<PixelSize> screen,
                                         std::optional<int> scale) {
  const std::string on = "the display has " + SizeText(display);
  if (screen && scale) {
    const PixelSize window = {screen->width * *scale, screen->height * *scale};
    if (!Holds(display, window)) {
      return "--screen " + SizeText(*screen) + " at --scale " + std::to_string(*scale) + " needs " +
             SizeText(window) + " pixels and " + on + " (" + FittingScales(display, screen) + ")";
    }
  } else if (screen) {
    if (!Holds(display, *screen)) {
      return "--screen " + SizeText(*screen) + " does not fit: " + on;
    }
  } else if (scale) {
    const PixelSize left = {display.width / *scale, display.height / *scale};
    if (!Holds(left, kMinimumScreen)) {
      return "--scale " + std::to_string(*scale) + " leaves a screen of " + SizeText(left) +
             ", smaller than " + SizeText(kMinimumScreen) + ": " + on + " (" +
             FittingScales(display, std::nullopt) + ")";
    }
  }
  return std::nullopt;
}

// C++ division truncates towards zero, which is one too high for a negative value with a
// remainder: -1 / 3 gives 0 and becomes -1, while -3 / 3 is exact and stays -1. This holds for
// positive divisors.
int FloorDivide(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

int ReadableScale(PixelSize display) {
  // Taking 1 off first keeps an exact multiple on the lower step: 3840 x 2160 gives 1 + min(3839 /
  // 1920, 2159 / 1080) = 2, not 3.
  const int across = (std::max(display.width, 1) - 1) / kReadableAtScaleOne.width;
  const int down = (std::max(display.height, 1) - 1) / kReadableAtScaleOne.height;
  int scale = 1 + std::min(across, down);
  while (scale > 1 && (display.width / scale < kMinimumScreen.width ||
                       display.height / scale < kMinimumScreen.height)) {
    --scale;
  }
  return scale;
}

ScreenLayout ChooseLayout(PixelSize display, std::optional<PixelSize> screen,
                          std::optional<int> scale) {
  if (screen) {
    const PixelSize size = {std::max(screen->width, 1), std::max(screen->height, 1)};
    if (scale) {
      return {size, std::max(*scale, 1)};
    }
    // The tighter direction decides: 800 x 600 on 3840 x 2160 gives min(4, 3) = 3. A screen larger
    // than the display gives 0, raised to 1.
    const int fits = std::min(display.width / size.width, display.height / size.height);
    return {size, std::max(fits, 1)};
  }
  const int chosen = scale ? std::max(*scale, 1) : ReadableScale(display);
  return {AtLeastMinimum({display.width / chosen, display.height / chosen}), chosen};
}

Viewport::Viewport(ScreenLayout layout, PixelSize window)
    : m_layout(layout),
      m_window(window),
      m_offsetX(std::max(0, (window.width - layout.screen.width * layout.scale) / 2)),
      m_offsetY(std::max(0, (window.height - layout.screen.height * layout.scale) / 2)) {}

PixelPoint Viewport::WindowToScreen(PixelPoint window) const {
  // With an offset of 20 and a scale of 3, window x 26 gives 6 / 3 = 2. std::clamp needs an upper
  // bound of at least 0 here, so the screen must be at least 1 x 1, as ChooseLayout ensures.
  const int x = FloorDivide(window.x - m_offsetX, m_layout.scale);
  const int y = FloorDivide(window.y - m_offsetY, m_layout.scale);
  return {std::clamp(x, 0, m_layout.screen.width - 1),
          std::clamp(y, 0, m_layout.screen.height - 1)};
}

PixelPoint Viewport::ScreenToWindow(PixelPoint screen) const {
  const int scale = m_layout.scale;
  return {m_offsetX + screen.x * scale + scale / 2, m_offsetY + screen.y * scale + scale / 2};
}

PixelRect Viewport::ScreenToWindow(PixelRect rect) const {
  const int scale = m_layout.scale;
  PixelRect out = {m_offsetX + rect.left * scale, m_offsetY + rect.top * scale,
                   m_offsetX + rect.right * scale, m_offsetY + rect.bottom * scale};
  // A rectangle wholly outside the window comes out with its edges crossed or touching, not as
  // zeros, so a caller must test for that, as CopyScaled does.
  out.left = std::max(out.left, 0);
  out.top = std::max(out.top, 0);
  out.right = std::min(out.right, m_window.width);
  out.bottom = std::min(out.bottom, m_window.height);
  return out;
}

}  // namespace host
