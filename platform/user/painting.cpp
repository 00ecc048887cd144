// Update regions, screen repair after window changes, BeginPaint/EndPaint,
// GetDC/ReleaseDC and the other painting calls.
#include "platform/user/painting.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/user/frame.h"
#include "platform/user/geometry.h"
#include "platform/user/system_colors.h"

namespace user {
namespace {

enum class DcArea { Client, Whole, Screen, Paint };

struct HeldDC {
  HDC dc;
  HWND window;
  DcArea area = DcArea::Client;
  gdi::Region paintRegion;  // client coordinates, for BeginPaint's DC
};

std::vector<HeldDC>& HeldDCs() {
  static std::vector<HeldDC> held;
  return held;
}

RECT ClientBounds(const Window& window) {
  return RECT{0, 0, window.client.right - window.client.left,
              window.client.bottom - window.client.top};
}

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

// What the screen showed of each window before a change.
struct Shown {
  gdi::Region whole;
  RECT windowRect;  // screen coordinates
  POINT clientOrigin;
  HWND parent;  // for a child: what it leaves behind is the parent's to paint
};

struct ExposeState {
  int depth = 0;
  std::map<DWORD, Shown> before;
  gdi::Region desktopBefore;
};

ExposeState& Expose() {
  static ExposeState state;
  return state;
}

// False only when no shown window but the desktop has an update region,
// so the queue's paint search, asked on every message, can skip the walk.
// Update regions grow only through MarkUpdate, and a hidden window's region
// counts again once it is shown (UpdateRegionsMayShow); the walk that finds
// none clears it. A hidden window left with a region (a list box filled
// while its dialog is hidden) would otherwise have every message walk the
// windows.
bool& UpdatesPending() {
  static bool pending = false;
  return pending;
}

void MarkUpdate(Window& window, const gdi::Region& region) {
  window.update.Union(region);
  UpdatesPending() = true;
}

void RepairWindow(Window& window, const gdi::Region& exposed) {
  if (exposed.Empty()) {
    return;
  }
  gdi::Region frame = exposed;
  frame.Subtract(ScreenClientRect(window));
  if (!frame.Empty()) {
    PaintFrame(window);
  }
  gdi::Region client = exposed;
  client.Intersect(ScreenClientRect(window));
  if (!client.Empty()) {
    const POINT origin = ClientOrigin(window);
    client.Offset(-origin.x, -origin.y);
    MarkUpdate(window, client);
    window.eraseBackground = true;
  }
}

POINT Difference(POINT a, POINT b) { return POINT{a.x - b.x, a.y - b.y}; }

// A top-level window moved without changing size takes its pixels along, as
// Windows copies them: what the program drew outside painting moves with
// it. All blocks are read before any is written, so windows that moved over
// each other's old places copy what was there before. Returns how far each
// copied window moved.
std::map<DWORD, POINT> CopyMovedWindows(const std::map<DWORD, Shown>& before) {
  struct Block {
    RECT to;
    POINT delta;
    std::vector<std::uint32_t> pixels;
  };
  host::Surface& screen = gdi::Screen();
  std::map<DWORD, POINT> shifts;
  std::vector<Block> blocks;
  for (const Window* top : Desktop().children) {
    const auto it = before.find(top->handle.value);
    if (it == before.end() || !IsShown(*top)) {
      continue;
    }
    const POINT delta = Difference(ClientOrigin(*top), it->second.clientOrigin);
    const RECT now = ScreenWindowRect(*top);
    const RECT was = it->second.windowRect;
    if (delta == POINT{} || now.right - now.left != was.right - was.left ||
        now.bottom - now.top != was.bottom - was.top) {
      continue;
    }
    shifts.emplace(top->handle.value, delta);
    gdi::Region carried = it->second.whole;
    carried.Offset(delta.x, delta.y);
    carried.Intersect(VisibleRegion(*top, Area::Whole));
    for (const RECT& to : carried.Rects()) {
      Block block{to, delta, {}};
      for (int y = to.top; y < to.bottom; ++y) {
        const std::uint32_t* row = screen.Row(y - delta.y);
        block.pixels.insert(block.pixels.end(), row + to.left - delta.x, row + to.right - delta.x);
      }
      blocks.push_back(std::move(block));
    }
  }
  for (const Block& block : blocks) {
    const int width = block.to.right - block.to.left;
    for (int y = block.to.top; y < block.to.bottom; ++y) {
      const auto from = block.pixels.begin() + std::ptrdiff_t{y - block.to.top} * width;
      std::copy(from, from + width, screen.Row(y) + block.to.left);
    }
    screen.MarkDirty(host::PixelRect{block.to.left, block.to.top, block.to.right, block.to.bottom});
  }
  return shifts;
}

}  // namespace

void InvalidateClient(Window& window, const gdi::Region& region, bool erase) {
  gdi::Region clipped = region;
  clipped.Intersect(ClientBounds(window));
  if (clipped.Empty()) {
    return;
  }
  MarkUpdate(window, clipped);
  window.eraseBackground = window.eraseBackground || erase;
  if ((window.style & WS_CLIPCHILDREN) != 0) {
    return;
  }
  for (Window* child : window.children) {
    if (!child->Visible()) {
      continue;
    }
    gdi::Region part = clipped;
    const int dx = child->client.left;
    const int dy = child->client.top;
    part.Offset(-dx, -dy);
    InvalidateClient(*child, part, erase);
  }
}

ExposeScope::ExposeScope() {
  ExposeState& state = Expose();
  if (state.depth++ > 0) {
    return;
  }
  state.before.clear();
  for (const HWND handle : WindowsInZOrder()) {
    const Window* window = LookUp(handle);
    if (window != nullptr && IsShown(*window)) {
      state.before.emplace(handle.value,
                           Shown{VisibleRegion(*window, Area::Whole), ScreenWindowRect(*window),
                                 ClientOrigin(*window),
                                 IsTopLevel(*window) ? HWND() : window->parent->handle});
    }
  }
  state.desktopBefore = VisibleDesktop();
}

ExposeScope::~ExposeScope() {
  ExposeState& state = Expose();
  if (--state.depth > 0) {
    return;
  }
  const std::map<DWORD, POINT> shifts = CopyMovedWindows(state.before);
  for (const HWND handle : WindowsInZOrder()) {
    Window* window = LookUp(handle);
    if (window == nullptr || !IsShown(*window)) {
      continue;
    }
    gdi::Region now = VisibleRegion(*window, Area::Whole);
    const auto it = state.before.find(handle.value);
    bool carried = false;
    if (it != state.before.end()) {
      const POINT delta = Difference(ClientOrigin(*window), it->second.clientOrigin);
      const auto shift = shifts.find(TopLevelOf(*window).handle.value);
      const POINT copied = shift != shifts.end() ? shift->second : POINT{};
      // What was on the screen is still there, or was carried along.
      if (delta == copied) {
        gdi::Region before = it->second.whole;
        before.Offset(delta.x, delta.y);
        now.Subtract(before);
        carried = delta != POINT{};
      }
    }
    RepairWindow(*window, now);
    // A carried frame may show the state it had before (active or not).
    if (carried) {
      PaintFrame(*window);
    }
  }
  // Children do not clip their parent, so what a child no longer covers
  // (hidden, destroyed, moved or made smaller) shows no change in the
  // parent's visible region: the parent is told to repaint it.
  for (const auto& [value, shown] : state.before) {
    Window* parent = LookUp(shown.parent);
    const auto parentBefore = state.before.find(shown.parent.value);
    if (parent == nullptr || !IsShown(*parent) || parentBefore == state.before.end()) {
      continue;
    }
    gdi::Region lost = shown.whole;
    const POINT parentDelta = Difference(ClientOrigin(*parent), parentBefore->second.clientOrigin);
    lost.Offset(parentDelta.x, parentDelta.y);
    if (const Window* child = LookUp(HWND(value)); child != nullptr && IsShown(*child)) {
      lost.Subtract(VisibleRegion(*child, Area::Whole));
    }
    lost.Intersect(VisibleRegion(*parent, Area::Client));
    if (!lost.Empty()) {
      const POINT origin = ClientOrigin(*parent);
      lost.Offset(-origin.x, -origin.y);
      InvalidateClient(*parent, lost, true);
    }
  }
  gdi::Region desktop = VisibleDesktop();
  desktop.Subtract(state.desktopBefore);
  PaintDesktop(desktop);
  state.before.clear();
  RefreshHeldDCs();
}

namespace {

// Parents before children, top-level windows topmost first.
struct PaintSearch {
  const Window* filter;
  const Window* found = nullptr;
  bool pending = false;  // some window other than the desktop has an update region
};

// Walks every shown window, so that a search that finds nothing also tells
// whether any of them has an update region left.
void FindToPaint(const Window& window, bool inside, bool shown, PaintSearch& search) {
  inside = inside || &window == search.filter;
  shown = shown && window.Visible();
  if (shown && !window.update.Empty() && !IsDesktop(window)) {
    search.pending = true;
    if (inside) {
      search.found = &window;
      return;
    }
  }
  if (!shown) {
    return;
  }
  for (const Window* child : window.children) {
    FindToPaint(*child, inside, shown, search);
    if (search.found != nullptr) {
      return;
    }
  }
}

}  // namespace

void UpdateRegionsMayShow() { UpdatesPending() = true; }

std::optional<HWND> WindowToPaint(HWND filter) {
  if (!UpdatesPending()) {
    return std::nullopt;
  }
  const Window* wanted = filter ? LookUp(filter) : nullptr;
  if (filter && wanted == nullptr) {
    return std::nullopt;
  }
  PaintSearch search{wanted};
  FindToPaint(Desktop(), wanted == nullptr, true, search);
  UpdatesPending() = search.pending;
  return search.found != nullptr ? std::optional<HWND>(search.found->handle) : std::nullopt;
}

void RepaintChildFrames(const Window& window) {
  for (const Window* child : window.children) {
    if (child->Visible()) {
      PaintFrame(*child);
      RepaintChildFrames(*child);
    }
  }
}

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

LRESULT SendPaintMessage(HWND handle) {
  const Window* window = LookUp(handle);
  if (window == nullptr) {
    return 0;
  }
  const gdi::Region before = window->update;
  const LRESULT result = SendMessage(handle, WM_PAINT, 0, 0);
  // A paint procedure that neither painted nor validated would be asked forever.
  if (Window* after = LookUp(handle); after != nullptr && after->update == before) {
    after->update.Clear();
    after->eraseBackground = false;
  }
  return result;
}

void PaintDesktop(const gdi::Region& region) {
  if (region.Empty()) {
    return;
  }
  const HDC dc = gdi::CreateWindowDC(HWND(), POINT{0, 0}, region);
  const RECT bounds = region.Bounds();
  FillRect(dc, &bounds, SysColorBrush(COLOR_BACKGROUND));
  DeleteDC(dc);
}

}  // namespace user

using user::DcArea;

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr || paint == nullptr) {
    return HDC();
  }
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

void InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
  if (!handle) {
    for (user::Window* top : user::Desktop().children) {
      InvalidateRect(top->handle, nullptr, erase);
    }
    return;
  }
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return;
  }
  const gdi::Region region(rect != nullptr ? *rect : user::ClientBounds(*window));
  user::InvalidateClient(*window, region, erase != FALSE);
}

void ValidateRect(HWND handle, const RECT* rect) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return;
  }
  if (rect == nullptr) {
    window->update.Clear();
  } else {
    window->update.Subtract(*rect);
  }
  if (window->update.Empty()) {
    window->eraseBackground = false;
  }
}

void UpdateWindow(HWND handle) {
  const user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return;
  }
  while (const auto next = user::WindowToPaint(handle)) {
    user::SendPaintMessage(*next);
  }
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL erase) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return FALSE;
  }
  gdi::Region region = window->update;
  region.Intersect(user::ClientBounds(*window));
  if (rect != nullptr) {
    *rect = region.Empty() ? RECT{} : region.Bounds();
  }
  if (erase != FALSE && !region.Empty() && window->eraseBackground) {
    const HDC dc = GetDC(handle);
    if (SendMessage(handle, WM_ERASEBKGND, LOWORD(dc.value), 0) != 0) {
      window->eraseBackground = false;
    }
    ReleaseDC(handle, dc);
  }
  return region.Empty() ? FALSE : TRUE;
}
