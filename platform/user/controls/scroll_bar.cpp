// The scroll bar control: painting, mouse tracking with auto-repeat, the
// keyboard, and the scroll range and position functions.
#include "platform/user/controls/scroll_bar.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/kernel/machine_context.h"
#include "platform/user/controls/message_handlers.h"
#include "platform/user/controls/scroll_bar_geometry.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_paint.h"
#include "platform/user/dialogs/dialog_window_state.h"
#include "platform/user/windows/metrics.h"

namespace user {

namespace {

// The auto-repeat runs on a timer of the bar's own: the first repeat after
// four fifths of the double-click time, then every tenth of it.
constexpr UINT kScrollRepeatTimer = 0xFE01;
// The product is taken before the division so that little is lost to rounding: a double-click time
// of 500 would give 400 here and 50 for kRepeatInterval.
constexpr UINT kFirstRepeatDelay = kDoubleClickTime * 4 / 5;
constexpr UINT kRepeatInterval = kDoubleClickTime / 10;
// A bar with the focus shows it as a blinking thumb, at the caret's rate
// (WIN.INI CursorBlinkRate, 530 ms by default).
constexpr UINT kBlinkTimer = 0xFE02;
constexpr UINT kBlinkInterval = 530;

// One per scroll bar window. `pressed` other than None means a press is being tracked, and Track,
// Repeat and EndTracking do nothing to the bar without it. thumbStart, grabOffset and
// trackPosition have a meaning only while trackingThumb is set; StartTracking fills them together.
struct ScrollBarState {
  ScrollRange range;  // a new control's range is empty
  ScrollBarPart pressed = ScrollBarPart::None;
  bool pressedShown = false;  // the mouse is over the pressed part
  bool trackingThumb = false;
  int thumbStart = 0;  // while tracking: where the dragged thumb is drawn
  int grabOffset = 0;
  int trackPosition = 0;
  POINT mouse;
  bool repeating = false;  // the first repeat has come
  bool focused = false;
  bool blinkOn = false;  // the thumb shows inverted
};

WindowStateTable<ScrollBarState>& States() {
  return kernel::MachineState<WindowStateTable<ScrollBarState>>();
}

// The bars that windows show as children, by window and bar.
struct AttachedBarsTag;
std::unordered_map<DWORD, HWND>& AttachedBars() {
  return kernel::MachineState<std::unordered_map<DWORD, HWND>, AttachedBarsTag>();
}

// The shift frees the lowest bit for the bar, so one window's two bars get separate keys: window
// value 5 gives 10 for SB_HORZ and 11 for SB_VERT.
DWORD AttachedKey(HWND window, int bar) {
  return (window.value << 1) | static_cast<DWORD>(bar == SB_VERT ? 1 : 0);
}

bool IsVertical(HWND window) { return (StyleOf(window) & SBS_VERT) != 0; }

ScrollBarGeometry GeometryOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return ScrollBarGeometry(client, IsVertical(window));
}

// SendMessage returns only when the parent has handled the code, and the parent may move the
// thumb, change the range or destroy the bar in that time. Callers therefore finish their own
// state changes first and don't use their state pointer afterwards. The position travels in 16
// bits, so -1 arrives as 0xFFFF. A bar without a parent sends nothing.
void SendScroll(HWND window, WPARAM code, int position) {
  const HWND parent = GetParent(window);
  if (!parent) return;
  SendMessage(parent, IsVertical(window) ? WM_VSCROLL : WM_HSCROLL, code,
              MAKELPARAM(static_cast<WORD>(position), WordOfWindow(window)));
}

// The default is meant for LineDown, but None and Thumb would land there too. StartTracking
// returns before this call for both, and Repeat turns them away at its top.
WPARAM CodeOfPart(ScrollBarPart part) {
  switch (part) {
    case ScrollBarPart::LineUp:
      return SB_LINEUP;
    case ScrollBarPart::PageUp:
      return SB_PAGEUP;
    case ScrollBarPart::PageDown:
      return SB_PAGEDOWN;
    default:
      return SB_LINEDOWN;
  }
}

// The key's scroll code, or SB_ENDSCROLL for a key that does not scroll.
WPARAM CodeOfKey(WPARAM key) {
  // Both pairs of arrow keys work whichever way the bar runs. SB_ENDSCROLL can stand for "no
  // scrolling key" because no key in the table maps to it.
  switch (key) {
    case VK_LEFT:
    case VK_UP:
      return SB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN:
      return SB_LINEDOWN;
    case VK_PRIOR:
      return SB_PAGEUP;
    case VK_NEXT:
      return SB_PAGEDOWN;
    case VK_HOME:
      return SB_TOP;
    case VK_END:
      return SB_BOTTOM;
    default:
      return SB_ENDSCROLL;
  }
}

// An arrow button or the thumb: black edges, a raised (or pressed) face.
void PaintBox(HDC dc, const RECT& rect, bool pressed) {
  FrameSysColor(dc, rect, COLOR_WINDOWFRAME);
  DrawButtonFace(dc, RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, pressed);
}

void PaintArrow(HDC dc, const ScrollBarGeometry& geometry, ScrollBarPart part, bool pressed) {
  const RECT rect = geometry.ArrowRect(part);
  PaintBox(dc, rect, pressed);
  const bool first = part == ScrollBarPart::LineUp;
  const ArrowDirection direction = geometry.Vertical()
                                       ? (first ? ArrowDirection::Up : ArrowDirection::Down)
                                       : (first ? ArrowDirection::Left : ArrowDirection::Right);
  // The arrow moves one pixel right and down with the pressed face.
  const int shift = pressed ? 1 : 0;
  DrawArrow(dc, RECT{rect.left + shift, rect.top + shift, rect.right + shift, rect.bottom + shift},
            direction, COLOR_BTNTEXT);
}

// Painting goes from back to front: frame, shaft, arrows, the inverted paging area, then the thumb
// over its edge. It only reads the state, so whatever changes the state has to ask for a redraw.
void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const ScrollBarState& state = States().Get(window);
  const ScrollBarGeometry geometry = GeometryOf(window);
  RECT client;
  GetClientRect(window, &client);
  FrameSysColor(dc, client, COLOR_WINDOWFRAME);
  const RECT shaft = geometry.ShaftRect();
  // Only the two long sides are trimmed by a pixel, to keep the frame drawn above. At the ends the
  // shaft meets the arrows, which bring their own edges.
  const RECT inside = geometry.Vertical()
                          ? RECT{shaft.left + 1, shaft.top, shaft.right - 1, shaft.bottom}
                          : RECT{shaft.left, shaft.top + 1, shaft.right, shaft.bottom - 1};
  FillSysColor(dc, inside, COLOR_SCROLLBAR);

  const bool shown = state.pressedShown;
  PaintArrow(dc, geometry, ScrollBarPart::LineUp, shown && state.pressed == ScrollBarPart::LineUp);
  PaintArrow(dc, geometry, ScrollBarPart::LineDown,
             shown && state.pressed == ScrollBarPart::LineDown);
  if (geometry.HasThumb(state.range)) {
    // A dragged thumb follows the mouse through thumbStart, since range.position stays where it
    // was until the parent calls SetScrollPos.
    const RECT thumb = state.trackingThumb ? geometry.ThumbRectAt(state.thumbStart)
                                           : geometry.ThumbRect(state.range);
    // The part of the shaft being paged through shows inverted while held.
    if (shown &&
        (state.pressed == ScrollBarPart::PageUp || state.pressed == ScrollBarPart::PageDown)) {
      // The area runs from the arrow to the near side of the thumb. With a shaft from 16 to 84 and
      // a thumb from 40 to 56, PageUp inverts 16 to 40 and PageDown 56 to 84.
      RECT paged = inside;
      const bool up = state.pressed == ScrollBarPart::PageUp;
      if (geometry.Vertical()) {
        (up ? paged.bottom : paged.top) = up ? thumb.top : thumb.bottom;
      } else {
        (up ? paged.right : paged.left) = up ? thumb.left : thumb.right;
      }
      InvertRect(dc, &paged);
    }
    // The thumb's edges lie on the neighbouring lines, as the arrows' do.
    const RECT framed = geometry.Vertical()
                            ? RECT{thumb.left, thumb.top - 1, thumb.right, thumb.bottom + 1}
                            : RECT{thumb.left - 1, thumb.top, thumb.right + 1, thumb.bottom};
    PaintBox(dc, framed, false);
    // The blink inverts only the face, one pixel inside the black edges, and rests during a drag.
    // A focused bar with an empty range has no thumb and so shows no blink.
    if (state.focused && state.blinkOn && !state.trackingThumb) {
      const RECT face{framed.left + 1, framed.top + 1, framed.right - 1, framed.bottom - 1};
      InvertRect(dc, &face);
    }
  }
  EndPaint(window, &paint);
}

// Begins a press: finds the part, records it and captures the mouse so that the release is seen
// even outside the bar. A press on no part, such as the shaft of an empty range, returns before
// anything changes. The thumb sends nothing yet and needs no timer; other parts send their first
// step at once.
void StartTracking(HWND window, POINT point) {
  ScrollBarState& state = States().Get(window);
  const ScrollBarGeometry geometry = GeometryOf(window);
  const ScrollBarPart part = geometry.HitTest(point, state.range);
  if (part == ScrollBarPart::None) return;
  state.pressed = part;
  state.pressedShown = true;
  state.mouse = point;
  state.repeating = false;
  SetCapture(window);
  if (part == ScrollBarPart::Thumb) {
    state.trackingThumb = true;
    state.thumbStart = geometry.ThumbStart(state.range);
    // Remembers where within the thumb it was grabbed, so it doesn't jump to the mouse. A thumb at
    // 40 pressed at 46 gives 6, and moving the mouse to 60 puts the thumb at 54.
    state.grabOffset = geometry.Along(point) - state.thumbStart;
    // Starting from the current position means that a release without movement reports that same
    // position.
    state.trackPosition = state.range.position;
    RedrawControl(window);
    return;
  }
  RedrawControl(window);
  // The timer is started before the first step is sent, so that a parent which ends the press or
  // destroys the bar while handling it leaves no timer running afterwards.
  SetTimer(window, kScrollRepeatTimer, kFirstRepeatDelay, nullptr);
  SendScroll(window, CodeOfPart(part), 0);
}

void Track(HWND window, POINT point) {
  ScrollBarState* state = States().Find(window);
  if (state == nullptr || state->pressed == ScrollBarPart::None) return;
  state->mouse = point;
  const ScrollBarGeometry geometry = GeometryOf(window);
  if (state->trackingThumb) {
    // The last start leaves room for the thumb and the far arrow: a bar 100 long with arrows of 16
    // allows 16 to 68. std::clamp needs its bounds in order, which holds while TravelLength is not
    // negative, as HasThumb required when the thumb was hit.
    const int start = std::clamp(geometry.Along(point) - state->grabOffset, geometry.ArrowLength(),
                                 geometry.Length() - 2 * geometry.ArrowLength());
    if (start == state->thumbStart) return;
    state->thumbStart = start;
    RedrawControl(window);
    const int position = geometry.PositionAtThumbStart(start, state->range);
    // Several pixels can share one position, and the parent hears only of a new one. With 52
    // pixels of travel over a range of 0 to 10, starts 42 and 43 both give 5, so the second only
    // redraws.
    if (position == state->trackPosition) return;
    state->trackPosition = position;
    SendScroll(window, SB_THUMBTRACK, position);
    return;
  }
  // Sliding off the pressed part shows it released, but the press itself goes on, and sliding back
  // shows it pressed again.
  const bool shown = geometry.HitTest(point, state->range) == state->pressed;
  if (shown != state->pressedShown) {
    state->pressedShown = shown;
    RedrawControl(window);
  }
}

// The held arrow or shaft repeats while the mouse stays on it; in the shaft
// that ends when the thumb has come up to the mouse.
void Repeat(HWND window) {
  ScrollBarState* state = States().Find(window);
  // A tick that finds no press, or a thumb drag, stops the timer.
  if (state == nullptr || state->pressed == ScrollBarPart::None || state->trackingThumb) {
    KillTimer(window, kScrollRepeatTimer);
    return;
  }
  // Setting the same timer again replaces the long first delay by the short interval; the flag
  // makes this happen once a press.
  if (!state->repeating) {
    state->repeating = true;
    SetTimer(window, kScrollRepeatTimer, kRepeatInterval, nullptr);
  }
  // Tested afresh on each tick from the last known mouse point, because the parent may have moved
  // the thumb under a mouse that stands still. While the mouse is off the part the timer keeps
  // running without sending, so the repeat resumes when it returns.
  const bool over = GeometryOf(window).HitTest(state->mouse, state->range) == state->pressed;
  if (over != state->pressedShown) {
    state->pressedShown = over;
    RedrawControl(window);
  }
  if (over) SendScroll(window, CodeOfPart(state->pressed), 0);
}

void EndTracking(HWND window) {
  ScrollBarState* state = States().Find(window);
  if (state == nullptr || state->pressed == ScrollBarPart::None) return;
  KillTimer(window, kScrollRepeatTimer);
  // Both values are copied and the press cleared before any message goes out, so code run by the
  // parent finds the bar idle. From here the thumb is drawn at range.position again, and the
  // parent has to set that on SB_THUMBPOSITION for the thumb to stay where it was dropped.
  const bool thumb = state->trackingThumb;
  const int position = state->trackPosition;
  state->pressed = ScrollBarPart::None;
  state->pressedShown = false;
  state->trackingThumb = false;
  ReleaseCapture();
  RedrawControl(window);
  if (thumb) SendScroll(window, SB_THUMBPOSITION, position);
  // The parent may have destroyed the bar while handling SB_THUMBPOSITION.
  if (IsWindow(window)) SendScroll(window, SB_ENDSCROLL, 0);
}

// For SB_CTL the window is itself the bar. Where no bar is attached the result is a null handle.
HWND BarOf(HWND window, int bar) {
  if (bar == SB_CTL) return window;
  const auto found = AttachedBars().find(AttachedKey(window, bar));
  return found == AttachedBars().end() ? HWND() : found->second;
}

// Asks the dialog to leave the arrow keys to the bar instead of moving the focus with them.
std::optional<LRESULT> OnGetDlgCode(HWND, WPARAM, LPARAM) { return DLGC_WANTARROWS; }

// A press, single or double, on a part of the bar.
std::optional<LRESULT> OnLButtonDown(HWND window, WPARAM, LPARAM lParam) {
  if ((StyleOf(window) & WS_TABSTOP) != 0) SetFocus(window);
  StartTracking(window, PointOfLParam(lParam));
  return 0;
}

std::optional<LRESULT> OnMouseMove(HWND window, WPARAM, LPARAM lParam) {
  Track(window, PointOfLParam(lParam));
  return 0;
}

std::optional<LRESULT> OnLButtonUp(HWND window, WPARAM, LPARAM) {
  EndTracking(window);
  return 0;
}

std::optional<LRESULT> OnTimer(HWND window, WPARAM wParam, LPARAM) {
  if (wParam == kScrollRepeatTimer) {
    Repeat(window);
    return 0;
  }
  if (wParam == kBlinkTimer) {
    ScrollBarState& state = States().Get(window);
    state.blinkOn = !state.blinkOn;
    RedrawControl(window);
    return 0;
  }
  return std::nullopt;
}

// The scrolling keys scroll as the arrows and the shaft do; others go on.
std::optional<LRESULT> OnKeyDown(HWND window, WPARAM wParam, LPARAM) {
  // No timer is needed here: a held key sends further WM_KEYDOWN messages, each one step, and
  // OnKeyUp closes the run with a single SB_ENDSCROLL.
  if (CodeOfKey(wParam) == SB_ENDSCROLL) return std::nullopt;
  SendScroll(window, CodeOfKey(wParam), 0);
  return 0;
}

std::optional<LRESULT> OnKeyUp(HWND window, WPARAM wParam, LPARAM) {
  if (CodeOfKey(wParam) == SB_ENDSCROLL) return std::nullopt;
  SendScroll(window, SB_ENDSCROLL, 0);
  return 0;
}

// The thumb blinks while the bar has the focus.
void ShowFocus(HWND window, bool focused) {
  ScrollBarState& state = States().Get(window);
  state.focused = focused;
  // The thumb shows inverted as soon as the focus arrives, without waiting for the first tick, and
  // is not left inverted when the focus goes.
  state.blinkOn = focused;
  if (focused) {
    SetTimer(window, kBlinkTimer, kBlinkInterval, nullptr);
  } else {
    KillTimer(window, kBlinkTimer);
  }
  RedrawControl(window);
}

std::optional<LRESULT> OnSetFocus(HWND window, WPARAM, LPARAM) {
  ShowFocus(window, true);
  DialogControlFocused(GetParent(window), window);
  return 0;
}

std::optional<LRESULT> OnKillFocus(HWND window, WPARAM, LPARAM) {
  ShowFocus(window, false);
  return 0;
}

std::optional<LRESULT> OnEnable(HWND window, WPARAM, LPARAM) {
  RedrawControl(window);
  return 0;
}

// WM_LBUTTONDBLCLK shares the press handler so that the second of two quick clicks on an arrow
// scrolls as well.
constexpr MessageHandler kHandlers[] = {
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_LBUTTONDBLCLK, OnLButtonDown},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_LBUTTONUP, OnLButtonUp},
    {WM_TIMER, OnTimer},
    {WM_KEYDOWN, OnKeyDown},
    {WM_KEYUP, OnKeyUp},
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_ENABLE, OnEnable},
};

}  // namespace

// A new bar replaces the one attached before, and a null `scrollBar` removes the entry.
void AttachWindowScrollBar(HWND window, int bar, HWND scrollBar) {
  if (scrollBar) {
    AttachedBars()[AttachedKey(window, bar)] = scrollBar;
  } else {
    AttachedBars().erase(AttachedKey(window, bar));
  }
}

LRESULT ScrollBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // This comes ahead of CommonControlMessage because an answer from there ends the procedure.
  if (message == WM_NCDESTROY) {
    KillTimer(window, kScrollRepeatTimer);
    KillTimer(window, kBlinkTimer);
  }
  if (const auto result = CommonControlMessage(States(), window, message, Paint)) return *result;
  return HandleMessage(kHandlers, window, message, wParam, lParam);
}

}  // namespace user

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
  const HWND target = user::BarOf(window, bar);
  user::ScrollBarState* state = user::States().Find(target);
  if (state == nullptr) return 0;
  const int previous = state->range.position;
  // The inner max keeps the bounds in order for std::clamp when the range is reversed: 10 to 0 is
  // treated as 10 to 10. No scroll code is sent, so a parent can call this while handling one.
  state->range.position = std::clamp(position, state->range.minimum,
                                     std::max(state->range.minimum, state->range.maximum));
  if (redraw) user::RedrawControl(target);
  return previous;
}

// The result 0 can mean position 0 or that there is no such bar.
int GetScrollPos(HWND window, int bar) {
  const user::ScrollBarState* state = user::States().Find(user::BarOf(window, bar));
  return state != nullptr ? state->range.position : 0;
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
  const HWND target = user::BarOf(window, bar);
  user::ScrollBarState* state = user::States().Find(target);
  if (state == nullptr) return;
  state->range.minimum = minimum;
  state->range.maximum = maximum;
  // The position is pulled into the new range: 80 in 0 to 100 becomes 50 when the range shrinks to
  // 0 to 50. The limits are kept as given, and a reversed or empty range shows no thumb.
  state->range.position = std::clamp(state->range.position, minimum, std::max(minimum, maximum));
  if (redraw) user::RedrawControl(target);
}

void GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
  const user::ScrollBarState* state = user::States().Find(user::BarOf(window, bar));
  // Either pointer may be null when the caller wants only one limit; without a bar both limits
  // read 0.
  if (minimum != nullptr) *minimum = state != nullptr ? state->range.minimum : 0;
  if (maximum != nullptr) *maximum = state != nullptr ? state->range.maximum : 0;
}
