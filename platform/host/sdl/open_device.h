// Picks the SDL device for the options: the seamless one on an X11 display
// unless --desktop (or --screen) asks for the one window, which is also
// where seamless windows cannot work.
#pragma once

#include <memory>
#include <optional>

#include "platform/host/sdl/screen_layout.h"
#include "platform/host/sdl/sdl_device.h"

namespace host {

struct SdlDeviceOptions {
  bool desktop = false;             // --desktop: the one window
  std::optional<PixelSize> screen;  // --screen WxH (one window only)
  std::optional<int> scale;         // --scale N
};

// Throws LayoutRefused for a --screen or --scale the display cannot show,
// std::runtime_error when there is no display at all.
std::unique_ptr<SdlDevice> OpenSdlDevice(const SdlDeviceOptions& options);

}  // namespace host
