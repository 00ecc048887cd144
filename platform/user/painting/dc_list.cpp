// The device contexts handed out on windows (BeginPaint, GetDC,
// GetWindowDC): each is held until released, and kept at its window's
// current place and visible region when the windows under it change.
#include "platform/user/painting/painting.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/input/caret.h"
#include "platform/user/painting/update_region.h"
#include "platform/user/windows/geometry.h"

namespace user {
namespace {

enum class DcArea { Client, Whole, Screen, Paint };

struct HeldDC {
  HDC dc;
  HWND window;
  DcArea area = DcArea::Client;
  gdi::Region paintRegion;  // client coordinates, for BeginPaint's DC
};

struct HeldDCsTag;
std::vector<HeldDC>& HeldDCs() { return kernel::MachineState<std::vector<HeldDC>, HeldDCsTag>(); }

struct Placement {
  POINT origin;
  gdi::Region visible;
};

Placement PlacementOf(const HeldDC& held) {
  if (held.area == DcArea::Screen) {
    const host::Surface& screen = gdi::Screen();
    return Placement{POINT{0, 0}, gdi::Region(RECT{0, 0, screen.Width(), screen.Height()})};
  }
  const Window* window = LookUp(held.window);
  if (window == nullptr) {
    return Placement{POINT{0, 0}, gdi::Region()};
  }
  if (held.area == DcArea::Whole) {
    return Placement{WindowOrigin(*window), VisibleRegion(*window, Area::Whole)};
  }
  const POINT origin = ClientOrigin(*window);
  gdi::Region visible = VisibleRegion(*window, Area::Client);
  if (held.area == DcArea::Paint) {
    gdi::Region paint = held.paintRegion;
    paint.Offset(origin.x, origin.y);
    visible.Intersect(paint);
  }
  return Placement{origin, std::move(visible)};
}

HDC Hold(HeldDC held) {
  const Placement placement = PlacementOf(held);
  held.dc = gdi::CreateWindowDC(held.area == DcArea::Screen ? HWND() : held.window,
                                placement.origin, placement.visible);
  HeldDCs().push_back(held);
  return held.dc;
}

bool Release(HDC dc) {
  auto& held = HeldDCs();
  const auto it =
      std::find_if(held.begin(), held.end(), [dc](const HeldDC& h) { return h.dc == dc; });
  if (it == held.end()) {
    return false;
  }
  held.erase(it);
  DeleteDC(dc);
  return true;
}

}  // namespace

void RefreshHeldDCs() {
  for (const HeldDC& held : HeldDCs()) {
    const Placement placement = PlacementOf(held);
    gdi::UpdateWindowDC(held.dc, placement.origin, placement.visible);
  }
}

HDC HeldDCFromWParam(WPARAM wParam) {
  for (auto it = HeldDCs().rbegin(); it != HeldDCs().rend(); ++it) {
    if (LOWORD(it->dc.value) == wParam) {
      return it->dc;
    }
  }
  return HDC(wParam);
}

void ForgetWindowDCs(HWND window) {
  for (const HeldDC& held : HeldDCs()) {
    if (held.window == window && held.area != DcArea::Screen) {
      gdi::UpdateWindowDC(held.dc, POINT{0, 0}, gdi::Region());
    }
  }
}

}  // namespace user

using user::DcArea;

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr || paint == nullptr) {
    return HDC();
  }
  user::CaretPaintBegins(handle);
  gdi::Region region = window->update;
  region.Intersect(user::ClientBounds(*window));
  const bool erase = window->eraseBackground;
  window->update.Clear();
  window->eraseBackground = false;
  const HDC dc = user::Hold(user::HeldDC{HDC(), handle, DcArea::Paint, region});
  *paint = PAINTSTRUCT{};
  paint->hdc = dc;
  paint->rcPaint = region.Empty() ? RECT{} : region.Bounds();
  paint->fErase = erase ? TRUE : FALSE;
  if (erase) {
    const UINT message = window->Iconic() ? WM_ICONERASEBKGND : WM_ERASEBKGND;
    if (SendMessage(handle, message, LOWORD(dc.value), 0) != 0) {
      paint->fErase = FALSE;
    }
  }
  return dc;
}

void EndPaint(HWND handle, const PAINTSTRUCT* paint) {
  if (paint == nullptr || !user::Release(paint->hdc)) {
    return;
  }
  user::CaretPaintEnds(handle);
  if (const user::Window* window = user::LookUp(handle);
      window != nullptr && (window->style & WS_CLIPCHILDREN) == 0) {
    user::RepaintChildFrames(*window);
  }
}

HDC GetDC(HWND handle) {
  if (!handle) {
    return user::Hold(user::HeldDC{HDC(), HWND(), DcArea::Screen, {}});
  }
  if (user::LookUp(handle) == nullptr) {
    return HDC();
  }
  return user::Hold(user::HeldDC{HDC(), handle, DcArea::Client, {}});
}

HDC GetWindowDC(HWND handle) {
  if (!handle) {
    return GetDC(handle);
  }
  if (user::LookUp(handle) == nullptr) {
    return HDC();
  }
  return user::Hold(user::HeldDC{HDC(), handle, DcArea::Whole, {}});
}

int ReleaseDC(HWND, HDC dc) { return user::Release(dc) ? 1 : 0; }
