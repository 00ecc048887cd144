// Choosing between the seamless and the one-window device.
#include "platform/host/sdl/open_device.h"

#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/seamless_host.h"

namespace host {

std::unique_ptr<SdlDevice> OpenSdlDevice(const HostOptions& options) {
  if (!options.desktop) {
    try {
      return std::make_unique<SeamlessHost>(options.scale);
    } catch (const SeamlessUnavailable&) {
      // The one window, as on a display without X11 (Wayland without Xwayland).
    }
  }
  SdlHostOptions windowOptions;
  if (options.screenWidth && options.screenHeight) {
    windowOptions.screen = PixelSize{*options.screenWidth, *options.screenHeight};
  }
  windowOptions.scale = options.scale;
  return std::make_unique<SdlHost>(windowOptions);
}

}  // namespace host
