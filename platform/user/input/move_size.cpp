// The modal move and size loops and the caption buttons' press tracking,
// run as tracking loops that hold the mouse.
#include "platform/user/input/move_size.h"

#include "platform/user/input/cursor.h"
#include "platform/user/input/input.h"
#include "platform/user/painting/frame.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/metrics.h"
#include "platform/user/windows/min_max_info.h"
#include "platform/user/windows/modal_loop.h"
#include "platform/user/windows/monitors.h"

namespace user {
namespace {

constexpr int kKeyStep = 8;  // pixels an arrow key moves an edge

struct Edges {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
  bool Any() const { return left || top || right || bottom; }
};

Edges EdgesOf(WPARAM command, int hit) {
  if (command == SC_MOVE) {
    return Edges{true, true, true, true};
  }
  Edges edges;
  edges.left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
  edges.right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
  edges.top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
  edges.bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
  return edges;
}

// The frame part whose sizing shape shows while `edges` move; none picked
// yet (keyboard Size before its first arrow) shows the four-headed arrow.
HCURSOR CursorForEdges(const Edges& edges) {
  if (!edges.Any()) {
    return LoadCursor(HINSTANCE(), IDC_SIZE);
  }
  const bool corner = (edges.left || edges.right) && (edges.top || edges.bottom);
  if (corner) {
    return CursorForHit(edges.left == edges.top ? HTTOPLEFT : HTTOPRIGHT);
  }
  return CursorForHit(edges.left || edges.right ? HTLEFT : HTTOP);
}

// The window rectangle after dragging `edges` by (dx, dy), kept within the
// least and greatest size the window gives.
RECT Dragged(const RECT& start, const Edges& edges, bool move, int dx, int dy,
             const MINMAXINFO& limits) {
  if (move) {
    return OffsetRect(start, dx, dy);
  }
  // One edge at most moves on each axis; the opposite one stays where it was.
  const int widthChange = edges.right ? dx : edges.left ? -dx : 0;
  const int heightChange = edges.bottom ? dy : edges.top ? -dy : 0;
  const SIZE size = TrackedSize(limits, SIZE{start.right - start.left + widthChange,
                                             start.bottom - start.top + heightChange});
  RECT rect = start;
  if (edges.left) rect.left = start.right - size.cx;
  if (edges.right) rect.right = start.left + size.cx;
  if (edges.top) rect.top = start.bottom - size.cy;
  if (edges.bottom) rect.bottom = start.top + size.cy;
  return rect;
}

// Where keyboard Move and Size put the pointer, as 3.1 does: Move in the
// middle of the caption (of an icon, its middle); Size in the middle of
// the window until an edge is picked, then on that edge or corner.
POINT KeyboardPointer(const Window& window, const RECT& rect, const Edges& edges, bool move) {
  const int middleX = (rect.left + rect.right) / 2;
  const int middleY = (rect.top + rect.bottom) / 2;
  if (move) {
    if (window.Iconic()) return POINT{middleX, middleY};
    return POINT{middleX, rect.top + FrameThickness(FrameOf(window)) + kCaption / 2};
  }
  const int x = edges.left ? rect.left : edges.right ? rect.right - 1 : middleX;
  const int y = edges.top ? rect.top : edges.bottom ? rect.bottom - 1 : middleY;
  return POINT{x, y};
}

void Apply(HWND handle, const RECT& rect) {
  SetWindowPos(handle, HWND(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT CurrentRect(HWND handle) {
  const Window* window = LookUp(handle);
  return window != nullptr ? window->rect : RECT{};
}

}  // namespace

bool RunMoveSize(Window& window, WPARAM command, int hit, bool byMouse) {
  const HWND handle = window.handle;
  const bool move = command == SC_MOVE;
  if (window.Zoomed() || (!move && (window.Iconic() || (window.style & WS_THICKFRAME) == 0))) {
    return false;
  }
  const MINMAXINFO limits = AskMinMaxInfo(window, MonitorOfWindow(window).work);
  if (LookUp(handle) == nullptr) {
    return false;
  }
  const RECT start = window.rect;
  Edges edges = EdgesOf(command, hit);
  // The drag so far: the pointer's offset from where it was put (by the
  // keyboard) or pressed (by the mouse). Keys move the pointer along, so a
  // mouse move after them goes on from where they left it.
  POINT anchor = byMouse ? CursorPoint() : KeyboardPointer(window, start, edges, move);
  int keyDx = 0;
  int keyDy = 0;
  const auto putPointer = [&] {
    SetCursorPos(anchor.x + keyDx, anchor.y + keyDy);
    const POINT put = CursorPoint();  // kept on the screen, and so is the drag
    keyDx = put.x - anchor.x;
    keyDy = put.y - anchor.y;
  };
  if (!byMouse) putPointer();
  bool changed = false;
  SetCursor(move ? LoadCursor(HINSTANCE(), IDC_SIZE) : CursorForEdges(edges));
  const bool finished = TrackModally(handle, handle, [&](MSG& message) {
    switch (message.message) {
      case WM_MOUSEMOVE:
        if (message.hwnd == handle && (byMouse || edges.Any())) {
          const POINT now = CursorPoint();
          keyDx = now.x - anchor.x;
          keyDy = now.y - anchor.y;
          const RECT rect = Dragged(start, edges, move, keyDx, keyDy, limits);
          changed = changed || rect != start;
          Apply(handle, rect);
        }
        return true;
      case WM_LBUTTONUP:
        return false;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        switch (message.wParam) {
          case VK_RETURN:
            return false;
          case VK_ESCAPE:
            Apply(handle, start);
            changed = false;
            return false;
          case VK_LEFT:
          case VK_RIGHT:
          case VK_UP:
          case VK_DOWN: {
            const bool horizontal = message.wParam == VK_LEFT || message.wParam == VK_RIGHT;
            const int sign = message.wParam == VK_LEFT || message.wParam == VK_UP ? -1 : 1;
            const bool axisPicked =
                horizontal ? edges.left || edges.right : edges.top || edges.bottom;
            if (!move && !byMouse && !axisPicked) {
              // The first arrow of each axis picks the edge that axis moves:
              // Right, then Down, sizes by the bottom-right corner.
              edges.left = edges.left || message.wParam == VK_LEFT;
              edges.right = edges.right || message.wParam == VK_RIGHT;
              edges.top = edges.top || message.wParam == VK_UP;
              edges.bottom = edges.bottom || message.wParam == VK_DOWN;
              // The pointer goes to the edge picked; the drag starts there.
              (horizontal ? keyDx : keyDy) = 0;
              const POINT edge = KeyboardPointer(*LookUp(handle), start, edges, move);
              (horizontal ? anchor.x : anchor.y) = horizontal ? edge.x : edge.y;
              putPointer();
              SetCursor(CursorForEdges(edges));
              return true;
            }
            (horizontal ? keyDx : keyDy) += sign * kKeyStep;
            if (!byMouse) putPointer();
            const RECT rect = Dragged(start, edges, move, keyDx, keyDy, limits);
            changed = changed || rect != start;
            Apply(handle, rect);
            return true;
          }
          default:
            return true;
        }
      default:
        DispatchWhileTracking(message);
        return true;
    }
  });
  if (!finished && IsWindow(handle)) {
    Apply(handle, start);
    changed = false;
  }
  SetCursor(ArrowCursor());
  return changed && CurrentRect(handle) != start;
}

bool TrackCaptionButton(Window& window, int hit) {
  const HWND handle = window.handle;
  const auto onButton = [&]() {
    const Window* w = LookUp(handle);
    return w != nullptr && FrameHitTest(*w, CursorPoint()) == hit;
  };
  bool pressed = true;
  PaintFrame(window, hit);
  const bool finished = TrackModally(handle, handle, [&](MSG& message) {
    if (message.message == WM_MOUSEMOVE && message.hwnd == handle) {
      if (onButton() != pressed) {
        pressed = !pressed;
        PaintFrame(*LookUp(handle), pressed ? hit : HTNOWHERE);
      }
    } else if (message.message == WM_LBUTTONUP && message.hwnd == handle) {
      pressed = onButton();
      return false;
    } else if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) {
      DispatchMessage(&message);
    }
    return true;
  });
  if (const Window* w = LookUp(handle)) {
    PaintFrame(*w);
  }
  return finished && pressed && IsWindow(handle);
}

}  // namespace user
