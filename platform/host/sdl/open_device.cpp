// Choosing between the seamless and the one-window device.
#include "platform/host/sdl/open_device.h"

#include <SDL.h>

#include <cstring>

#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/seamless_host.h"

namespace host {

namespace {

// SDL's drivers that draw into memory only (its offscreen one, and its
// dummy one with or without input from evdev); the headless host is the
// way to run without a display.
bool ShowsNothing(const char* driver) {
  return driver != nullptr &&
         (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
          std::strcmp(driver, "evdev") == 0);
}

std::unique_ptr<SdlDevice> OpenAnyDevice(const SdlDeviceOptions& options) {
  if (!options.desktop) {
    try {
      return std::make_unique<SeamlessHost>(options.scale);
    } catch (const SeamlessUnavailable&) {
      // The one window, as on a display without X11 (Wayland without Xwayland).
    }
  }
  return std::make_unique<SdlHost>(SdlHostOptions{options.screen, options.scale});
}

}  // namespace

std::unique_ptr<SdlDevice> OpenSdlDevice(const SdlDeviceOptions& options) {
  std::unique_ptr<SdlDevice> device = OpenAnyDevice(options);
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    throw NoDisplay();
  }
  return device;
}

}  // namespace host
