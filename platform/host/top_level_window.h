// A top-level window of the emulated machine as the window system tells the
// host about it, in the host's own terms: what a host that shows each window
// as a native window of its own needs to place, stack and name it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/surface.h"

namespace host {

enum class WindowKind {
  Normal,
  PopupMenu,  // a menu or a dropped list: no frame, no focus, gone at an outside click
};

struct TopLevelWindow {
  std::uint32_t id = 0;  // never 0; the same while the window lives
  // Screen pixels, frame included; of a maximised window, the part of it
  // inside the work area it fills (its frame lies outside).
  PixelRect rect;
  bool visible = false;
  bool iconic = false;
  bool zoomed = false;  // maximised
  // What the user may do with it, so the window manager lets the user do
  // the same: size it (within minSize and maxSize, frame included),
  // maximise it, minimise it. A window not sizable keeps the size it has.
  bool sizable = false;
  bool maximizable = false;
  bool minimizable = false;
  PixelSize minSize;
  PixelSize maxSize;
  bool topmost = false;
  bool active = false;
  std::uint32_t owner = 0;  // 0: owned by none
  std::string caption;      // Windows-1252
  WindowKind kind = WindowKind::Normal;
  friend bool operator==(const TopLevelWindow&, const TopLevelWindow&) = default;
};

}  // namespace host
