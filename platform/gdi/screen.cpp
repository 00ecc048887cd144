// The binding to the host's screen and the DCs the window system makes on it.
#include "platform/gdi/screen.h"

#include "platform/gdi/device_context.h"
#include "platform/kernel/machine_context.h"

namespace gdi {
namespace {

struct AttachedScreen {
  host::Surface* surface = nullptr;  // not owned
};

}  // namespace

void AttachScreen(host::Surface& screen) {
  kernel::MachineState<AttachedScreen>().surface = &screen;
}

// Before a screen is attached, drawing goes nowhere.
host::Surface& Screen() {
  static host::Surface none(0, 0);
  host::Surface* attached = kernel::MachineState<AttachedScreen>().surface;
  return attached != nullptr ? *attached : none;
}

HDC CreateWindowDC(HWND owner, POINT origin, const Region& visible) {
  return DeviceContexts().AddWindowDC(owner, origin, visible);
}

void UpdateWindowDC(HDC handle, POINT origin, const Region& visible) {
  if (DeviceContext* dc = DeviceContexts().Find(handle);
      dc != nullptr && dc->kind != DcKind::Memory) {
    dc->origin = origin;
    visible.CopyRects(dc->visible);
  }
}

HWND OwnerOfDC(HDC handle) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  return dc != nullptr ? dc->owner : HWND();
}

std::size_t LiveObjectCount() { return Objects().LiveCount(); }

std::size_t LiveDCCount() { return DeviceContexts().LiveCount(); }

}  // namespace gdi
