// The screen's repair: there are no backing stores, so a change of window
// places, sizes, visibility or z-order records what each window showed
// before (ExposeScope) and afterwards repaints what shows more, after
// copying the pixels of windows that only moved. Also the frames of
// children a parent's painting covered, and the desktop.
#include "platform/user/painting/painting.h"

#include <cstdint>
#include <map>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/painting/frame.h"
#include "platform/user/painting/system_colors.h"
#include "platform/user/painting/update_region.h"
#include "platform/user/windows/geometry.h"

namespace user {
namespace {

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

ExposeState& Expose() { return kernel::MachineState<ExposeState>(); }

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

ExposeScope::ExposeScope() {
  ExposeState& state = Expose();
  if (state.depth++ > 0) {
    return;
  }
  state.before.clear();
  for (const HWND handle : WindowsInZOrder()) {
    const Window* window = LookUp(handle);
    if (window != nullptr && IsShown(*window)) {
      state.before.emplace(
          handle.value,
          Shown{VisibleRegion(*window, Area::Whole), ScreenWindowRect(*window),
                ClientOrigin(*window), IsTopLevel(*window) ? HWND() : window->parent->handle});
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

void RepaintChildFrames(const Window& window) {
  for (const Window* child : window.children) {
    if (child->Visible()) {
      PaintFrame(*child);
      RepaintChildFrames(*child);
    }
  }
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
