// What the window manager is told a native window's user may do with it,
// from what the emulated window lets its user do: the size range (a window
// that is not sizable has just its own size, so the manager neither sizes
// nor maximises it), and whether it may be maximised and minimised.
#pragma once

#include "platform/host/top_level_window.h"

namespace host {

struct ManagerHints {
  PixelSize minSize;  // display pixels
  PixelSize maxSize;
  bool resize = false;
  bool maximize = false;
  bool minimize = false;
  friend bool operator==(const ManagerHints&, const ManagerHints&) = default;
};

// For `window` placed at `place` (display pixels) at `scale` display
// pixels to a screen pixel.
ManagerHints HintsFor(const TopLevelWindow& window, PixelRect place, int scale);

}  // namespace host
