// Picks the SDL device for the options: the seamless one on an X11 display
// unless --desktop (or --screen) asks for the one window, which is also
// where seamless windows cannot work.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/host/sdl/screen_layout.h"
#include "platform/host/sdl/sdl_device.h"

namespace host {

struct SdlDeviceOptions {
  bool desktop = false;             // --desktop: the one window
  std::optional<PixelSize> screen;  // --screen WxH (one window only)
  std::optional<int> scale;         // --scale N
};

// Thrown where SDL found no display and fell back to one of its drivers
// that show nothing (offscreen, dummy): the run would go on unseen.
class NoDisplay : public std::runtime_error {
 public:
  NoDisplay() : std::runtime_error("no display: set DISPLAY, or run with --headless") {}
};

// Throws LayoutRefused for a --screen or --scale the display cannot show,
// NoDisplay, or std::runtime_error when SDL has no video at all.
std::unique_ptr<SdlDevice> OpenSdlDevice(const SdlDeviceOptions& options);

}  // namespace host
