// Choosing between the seamless and the one-window device.
#include "platform/host/sdl/open_device.h"

#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/seamless_host.h"

namespace host {

std::unique_ptr<SdlDevice> OpenSdlDevice(const SdlDeviceOptions& options) {
  if (!options.desktop) {
    try {
      return std::make_unique<SeamlessHost>(options.scale);
    } catch (const SeamlessUnavailable&) {
      // The one window, as on a display without X11 (Wayland without Xwayland).
    }
  }
  return std::make_unique<SdlHost>(SdlHostOptions{options.screen, options.scale});
}

}  // namespace host
