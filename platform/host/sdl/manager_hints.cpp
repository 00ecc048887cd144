// The window manager's hints from the emulated window.
#include "platform/host/sdl/manager_hints.h"

#include <algorithm>

namespace host {

ManagerHints HintsFor(const TopLevelWindow& window, PixelRect place, int scale) {
  ManagerHints hints;
  hints.minimize = window.minimizable;
  if (!window.sizable) {
    hints.minSize = {place.right - place.left, place.bottom - place.top};
    hints.maxSize = hints.minSize;
    return hints;
  }
  hints.resize = true;
  hints.maximize = window.maximizable;
  hints.minSize = {std::max(window.minSize.width, 1) * scale,
                   std::max(window.minSize.height, 1) * scale};
  hints.maxSize = {std::max(window.maxSize.width, window.minSize.width) * scale,
                   std::max(window.maxSize.height, window.minSize.height) * scale};
  return hints;
}

}  // namespace host
