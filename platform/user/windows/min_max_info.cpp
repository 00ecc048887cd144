// The defaults of WM_GETMINMAXINFO and what a window's answer means.
#include "platform/user/windows/min_max_info.h"

#include <algorithm>

#include "platform/gdi/screen.h"
#include "platform/user/painting/frame.h"
#include "platform/user/windows/metrics.h"

namespace user {
namespace {

// The defaults for a window maximised into `workArea`.
MINMAXINFO DefaultMinMaxInfo(const Window& window, const RECT& workArea) {
  const int frame = FrameThickness(FrameOfSized(window));
  const host::Surface& screen = gdi::Screen();
  MINMAXINFO info;
  // Grown by the frame on both sides and shifted back by it, so the border lies outside the work
  // area: 640 x 480 with a frame of 4 gives 648 x 488 at (-4, -4).
  info.ptMaxSize =
      POINT{workArea.right - workArea.left + 2 * frame, workArea.bottom - workArea.top + 2 * frame};
  info.ptMaxPosition = POINT{-frame, -frame};
  info.ptMinTrackSize = POINT{kMinTrackWidth, kMinTrackHeight};
  info.ptMaxTrackSize = POINT{screen.Width() + 2 * frame, screen.Height() + 2 * frame};
  return info;
}

}  // namespace

MINMAXINFO AskMinMaxInfo(Window& window, const RECT& workArea) {
  MINMAXINFO info = DefaultMinMaxInfo(window, workArea);
  // Copied before the call because the procedure may destroy the window, leaving `window`
  // dangling; from there on it is reached only through LookUp.
  const HWND handle = window.handle;
  SendMessage(handle, WM_GETMINMAXINFO, 0, LParamFromPointer(&info));
  if (Window* live = LookUp(handle)) {
    live->minTrackSize = SIZE{info.ptMinTrackSize.x, info.ptMinTrackSize.y};
    live->maxTrackSize = SIZE{info.ptMaxTrackSize.x, info.ptMaxTrackSize.y};
  }
  return info;
}

// The position counts from the work area's corner, not the screen's. A negative size becomes 0, so
// the rectangle never turns inside out.
RECT MaximizedRect(const MINMAXINFO& info, const RECT& workArea) {
  const int left = workArea.left + info.ptMaxPosition.x;
  const int top = workArea.top + info.ptMaxPosition.y;
  return RECT{left, top, left + std::max(info.ptMaxSize.x, 0), top + std::max(info.ptMaxSize.y, 0)};
}

SIZE TrackedSize(const MINMAXINFO& info, SIZE size) {
  const POINT least = info.ptMinTrackSize;
  // The least size wins when the two conflict, which also keeps the bounds in the order std::clamp
  // requires: least 100 and greatest 80 make every width 100.
  const POINT most{std::max(info.ptMaxTrackSize.x, least.x),
                   std::max(info.ptMaxTrackSize.y, least.y)};
  return SIZE{std::clamp(size.cx, least.x, most.x), std::clamp(size.cy, least.y, most.y)};
}

}  // namespace user
