// Cascade and Tile over the work area, and the list of the windows a user
// switches between.
#include "platform/user/windows/arrangement.h"

#include <algorithm>
#include <cmath>

#include "platform/user/windows/activation.h"
#include "platform/user/windows/metrics.h"
#include "platform/user/windows/monitors.h"

namespace user {
namespace {

// The windows Cascade and Tile move: the switchable ones that are not icons.
std::vector<HWND> ArrangedWindows() {
  std::vector<HWND> windows;
  for (const HWND handle : SwitchableWindows()) {
    if (!IsIconic(handle)) windows.push_back(handle);
  }
  return windows;
}

// A maximised window is restored first, as 3.1 does, so it can take its
// place; a window without a sizing border keeps its size and only moves.
void PlaceArranged(HWND handle, const RECT& rect) {
  if (IsZoomed(handle)) ShowWindow(handle, SW_SHOWNOACTIVATE);
  const Window* window = LookUp(handle);
  if (window == nullptr) return;
  const UINT keepSize = (window->style & WS_THICKFRAME) == 0 ? SWP_NOSIZE : 0;
  SetWindowPos(handle, HWND(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE | keepSize);
}

// The work area, less the bottom row of icons when there are icons, which
// 3.1 leaves uncovered.
RECT ArrangeArea() {
  RECT area = WorkArea();
  for (const HWND handle : SwitchableWindows()) {
    if (IsIconic(handle)) {
      area.bottom = std::max(area.top + kIconRowHeight, area.bottom - kIconRowHeight);
      break;
    }
  }
  return area;
}

}  // namespace

std::vector<HWND> SwitchableWindows() {
  std::vector<HWND> windows;
  for (const Window* top : Desktop().children) {
    if (top->Visible() && top->owner == nullptr && !IsSystemWindow(*top) && !top->destroying &&
        !top->text.empty()) {
      windows.push_back(top->handle);
    }
  }
  return windows;
}

void CascadeWindows() {
  const std::vector<HWND> windows = ArrangedWindows();
  if (windows.empty()) return;
  const RECT area = ArrangeArea();
  const int areaWidth = area.right - area.left;
  const int areaHeight = area.bottom - area.top;
  const int step = kCaption + kThickFrame;
  // The cascade starts again at the corner once a window would be smaller
  // than half the work area.
  const int fit = std::max(1, std::min(areaWidth, areaHeight) / 2 / step + 1);
  const int count = static_cast<int>(windows.size());
  const int offsets = std::min(count, fit) - 1;
  const int width = areaWidth - offsets * step;
  const int height = areaHeight - offsets * step;
  for (int i = 0; i < count; ++i) {
    const int offset = (i % fit) * step;
    const HWND handle = windows[static_cast<std::size_t>(count - 1 - i)];
    PlaceArranged(handle, RECT{area.left + offset, area.top + offset, area.left + offset + width,
                               area.top + offset + height});
  }
}

void TileWindows() {
  const std::vector<HWND> windows = ArrangedWindows();
  if (windows.empty()) return;
  const RECT area = ArrangeArea();
  const int count = static_cast<int>(windows.size());
  // Up to three windows are stacked; more make columns of about as many rows.
  const int columns = count <= 3 ? 1 : static_cast<int>(std::sqrt(static_cast<double>(count)));
  const int width = (area.right - area.left) / columns;
  std::size_t next = 0;
  for (int column = 0; column < columns; ++column) {
    // The first columns take the windows left over by an uneven split.
    const int rows = count / columns + (column < count % columns ? 1 : 0);
    const int height = (area.bottom - area.top) / rows;
    for (int row = 0; row < rows; ++row) {
      const int left = area.left + column * width;
      const int top = area.top + row * height;
      PlaceArranged(windows[next++], RECT{left, top, left + width, top + height});
    }
  }
}

}  // namespace user
