// The help window's behaviour: layout on every size change, painting of
// the button bar, the title and the scrolled text, and the responses to
// the mouse, the keys and the scroll bar. The text scrolls by whole lines.
#include "platform/help/help_window.h"

#include <algorithm>
#include <utility>

#include "platform/help/help_paint.h"
#include "platform/user/controls/scroll_bar.h"

namespace help {
namespace {

// Messages enter through OnMessage, whose handlers change the topic, scroll position, focused link
// or pressed button and invalidate the area concerned; the drawing waits for WM_PAINT. Wrapping
// and geometry are worked out on demand: a resize or a newly displayed topic clears m_layoutValid,
// and EnsureLayout rebuilds them before positions are used. Topic changes meet in Display, with
// ShowTopic adding to the history and Back taking from it. Keys share the mouse's paths through
// OnScroll and Press. Runs in m_title and m_text are placed from their own top, so m_geometry and
// m_scrollTop are needed to turn them into client coordinates.
constexpr int kMargin = 8;    // left and right of the text
constexpr int kTitleGap = 4;  // below the bar, and above the text
constexpr std::size_t kHistoryLimit = 64;
// Positions count lines, and the thumb's arrives in a 16-bit word, so the range stops at the
// largest signed 16-bit value.
constexpr int kMaxScrollPosition = 32767;
constexpr COLORREF kTitleColour = RGB(128, 0, 0);
constexpr COLORREF kLinkColour = RGB(0, 128, 0);
// A letter's virtual key code is its capital, so the key matches with or without Shift.
constexpr WPARAM kContentsKey = 'C';

// The words are sign-extended because a captured drag can leave the window on the left or top:
// 0xFFFB must become -5, not 65531.
POINT PointOf(LPARAM lParam) {
  return POINT{static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
               static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

// Rectangles that do not meet give an empty one, not an inverted one: spans 0..10 and 20..30 first
// give 20..10, then 20..20.
RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

bool ShiftDown() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

}  // namespace

// Nothing is laid out here; m_layoutValid starts false and the first EnsureLayout does it. The bar
// is created without WS_VISIBLE, so it stays hidden until Relayout finds text to scroll.
HelpWindow::HelpWindow(HWND window, HelpFile file) : m_window(window), m_file(std::move(file)) {
  m_topic = m_file.contents;
  // The window's SB_VERT bar, as a child the scroll functions reach.
  m_scrollBar =
      CreateWindow("SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, GetSystemMetrics(SM_CXVSCROLL), 0,
                   m_window, HMENU(), HINSTANCE(), nullptr);
  user::AttachWindowScrollBar(m_window, SB_VERT, m_scrollBar);
}

void HelpWindow::ReplaceFile(HelpFile file) {
  m_file = std::move(file);
  // The entries are topic indexes into the old file and mean nothing in the new one.
  m_history.clear();
  Display(m_file.contents);
}

void HelpWindow::ShowTopic(std::size_t topic) {
  if (topic >= m_file.topics.size()) return;
  // Showing the current topic again adds no history, yet Display still scrolls it to the top and
  // drops the focus.
  if (topic != m_topic) {
    m_history.push_back(m_topic);
    if (m_history.size() > kHistoryLimit) m_history.erase(m_history.begin());
  }
  Display(topic);
}

void HelpWindow::Back() {
  if (m_history.empty()) return;
  const std::size_t topic = m_history.back();
  m_history.pop_back();
  // Display instead of ShowTopic, which would push the topic being left and make repeated Backs
  // swing between two topics.
  Display(topic);
}

void HelpWindow::Display(std::size_t topic) {
  m_topic = topic;
  m_scrollTop = 0;
  // The focus is an index into the old topic's links, so it must not outlive that topic.
  m_focus.reset();
  m_layoutValid = false;
  EnsureLayout();
  InvalidateRect(m_window, nullptr, TRUE);
}

void HelpWindow::EnsureLayout() {
  // Showing or hiding the scroll bar changes the width and so the wrapping:
  // lay out again once after it, and leave the bar as it is after that.
  for (int pass = 0; pass < 2 && !m_layoutValid; ++pass) Relayout();
}

void HelpWindow::Relayout() {
  // Set first, because the end of this method clears it again when the scroll bar is shown or
  // hidden.
  m_layoutValid = true;
  RECT client;
  GetClientRect(m_window, &client);
  m_geometry.width = client.right - client.left;
  m_geometry.height = client.bottom - client.top;

  const HDC dc = GetDC(m_window);
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  // Kept at 1 or more because scroll positions are divided by it.
  m_lineHeight = std::max(1, metrics.tmHeight + metrics.tmExternalLeading);
  // Holds the DC, so it may be used only until ReleaseDC below. No font is selected here or in
  // Paint; one chosen in only one of them would make measured and drawn widths differ.
  const MeasureText measure = [dc](std::string_view text) { return TextWidth(dc, text); };
  m_bar.Arrange(measure, m_lineHeight);

  const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
  const bool barShown = IsWindowVisible(m_scrollBar) != FALSE;
  LayoutMetrics layout;
  layout.left = kMargin;
  // In a window 400 wide with a bar of 16, text gets 368 pixels while the bar shows and 384 while
  // it is hidden.
  layout.width = m_geometry.width - 2 * kMargin - (barShown ? barWidth : 0);
  layout.lineHeight = m_lineHeight;
  layout.paragraphGap = 0;
  layout.bulletIndent = std::max(m_lineHeight, TextWidth(dc, kBullet) + 8);

  const HelpTopic& topic = m_file.topics[m_topic];
  m_title =
      LayOutBlocks({HelpBlock{BlockKind::Paragraph, {HelpSpan{topic.title, {}}}}}, layout, measure);
  layout.paragraphGap = m_lineHeight / 2;
  m_text = LayOutBlocks(topic.blocks, layout, measure);
  ReleaseDC(m_window, dc);

  // With a button bar 24 high and a title of one 16-pixel line, the title starts at 28 and the
  // text at 28 + 16 + 4 + 1 + 4 = 53. The single pixel is the rule that Paint draws at 48.
  m_geometry.titleTop = m_bar.Height() + kTitleGap;
  m_geometry.textTop = m_geometry.titleTop + m_title.height + kTitleGap + 1 + kTitleGap;
  // A wider or taller window hides less text, so the old offset may lie past the new end.
  // MaxScroll needs the new textTop, hence the order.
  m_scrollTop = std::clamp(m_scrollTop, 0, MaxScroll());
  const int barTop = m_geometry.textTop - kTitleGap;
  MoveWindow(m_scrollBar, m_geometry.width - barWidth, barTop, barWidth,
             std::max(0, m_geometry.height - barTop), TRUE);
  UpdateScrollBar();
  const bool barNeeded = MaxScroll() > 0;
  if (barNeeded != barShown) {
    ShowWindow(m_scrollBar, barNeeded ? SW_SHOWNA : SW_HIDE);
    m_layoutValid = false;  // the text's width has changed
  }
}

int HelpWindow::TextHeight() const { return std::max(0, m_geometry.height - m_geometry.textTop); }

// Rounds up to whole lines so that the last line can come fully into view: text of 500 in an area
// of 300 with lines of 16 hides 200, which gives 13 lines or 208 pixels.
int HelpWindow::MaxScroll() const {
  const int hidden = std::max(0, m_text.height - TextHeight());
  const int lines = std::min((hidden + m_lineHeight - 1) / m_lineHeight, kMaxScrollPosition);
  return lines * m_lineHeight;
}

void HelpWindow::UpdateScrollBar() {
  const int lines = MaxScroll() / m_lineHeight;
  // The range goes first, since a position is held within the range in force; only the second call
  // redraws the bar.
  SetScrollRange(m_window, SB_VERT, 0, lines, FALSE);
  SetScrollPos(m_window, SB_VERT, m_scrollTop / m_lineHeight, TRUE);
}

void HelpWindow::ScrollTo(int top) {
  EnsureLayout();
  // Rounds down to a line start, which keeps m_scrollTop a multiple of the line height: 50 with
  // lines of 16 becomes 48.
  const int line = std::clamp(top, 0, MaxScroll()) / m_lineHeight;
  if (line * m_lineHeight == m_scrollTop) return;
  m_scrollTop = line * m_lineHeight;
  SetScrollPos(m_window, SB_VERT, line, TRUE);
  const RECT text{0, m_geometry.textTop - kTitleGap, m_geometry.width, m_geometry.height};
  InvalidateRect(m_window, &text, FALSE);
}

void HelpWindow::OnScroll(WPARAM code, int thumb) {
  // A page keeps about one line of the old view for the reader, and moves at least one line in a
  // tiny window.
  const int page = std::max(m_lineHeight, TextHeight() - m_lineHeight);
  switch (code) {
    case SB_LINEUP:
      ScrollTo(m_scrollTop - m_lineHeight);
      break;
    case SB_LINEDOWN:
      ScrollTo(m_scrollTop + m_lineHeight);
      break;
    case SB_PAGEUP:
      ScrollTo(m_scrollTop - page);
      break;
    case SB_PAGEDOWN:
      ScrollTo(m_scrollTop + page);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      ScrollTo(thumb * m_lineHeight);
      break;
    case SB_TOP:
      ScrollTo(0);
      break;
    case SB_BOTTOM:
      ScrollTo(MaxScroll());
      break;
    case SB_ENDSCROLL:
      SetFocus(m_window);
      break;  // keys stay with the text
    default:
      break;
  }
}

void HelpWindow::OnKey(WPARAM key) {
  switch (key) {
    case VK_TAB:
      MoveFocus(!ShiftDown());
      break;
    case VK_RETURN:
      if (m_focus) Follow(*m_focus);
      break;
    case VK_BACK:
      Press(HelpButton::Back);
      break;
    case kContentsKey:
      Press(HelpButton::Contents);
      break;
    case VK_UP:
      OnScroll(SB_LINEUP, 0);
      break;
    case VK_DOWN:
      OnScroll(SB_LINEDOWN, 0);
      break;
    case VK_PRIOR:
      OnScroll(SB_PAGEUP, 0);
      break;
    case VK_NEXT:
      OnScroll(SB_PAGEDOWN, 0);
      break;
    case VK_HOME:
      OnScroll(SB_TOP, 0);
      break;
    case VK_END:
      OnScroll(SB_BOTTOM, 0);
      break;
    default:
      break;
  }
}

int HelpWindow::LinkCount() {
  EnsureLayout();
  return static_cast<int>(m_text.linkTargets.size());
}

void HelpWindow::MoveFocus(bool forward) {
  const int count = LinkCount();
  if (count == 0) return;
  if (!m_focus) {
    m_focus = forward ? 0 : count - 1;
  } else {
    // Adding count - 1 steps back without going negative: with 3 links, back from 0 gives (0 + 2)
    // % 3 = 2.
    m_focus = (*m_focus + (forward ? 1 : count - 1)) % count;
  }
  // Bring the chosen link into view.
  const auto [top, bottom] = m_text.LinkSpan(*m_focus);
  if (top < m_scrollTop) {
    ScrollTo(top);
  } else if (bottom > m_scrollTop + TextHeight()) {
    // ScrollTo rounds down, so nearly a line is added to round up: a link ending at 320 in an area
    // of 100 asks for 235 and gets 224, showing text down to 324.
    ScrollTo(bottom - TextHeight() + m_lineHeight - 1);
  }
  const RECT text{0, m_geometry.textTop - kTitleGap, m_geometry.width, m_geometry.height};
  // Needed even when nothing scrolled, because the highlight has moved.
  InvalidateRect(m_window, &text, FALSE);
}

void HelpWindow::Follow(int link) {
  EnsureLayout();
  if (link < 0 || link >= static_cast<int>(m_text.linkTargets.size())) return;
  if (const auto topic = m_file.FindTopic(m_text.linkTargets[static_cast<std::size_t>(link)]))
    ShowTopic(*topic);
}

bool HelpWindow::Enabled(HelpButton button) const {
  switch (button) {
    case HelpButton::Contents:
      return true;
    case HelpButton::Back:
      return !m_history.empty();
    case HelpButton::Previous:
      return m_topic > 0;
    case HelpButton::Next:
      return m_topic + 1 < m_file.topics.size();
  }
  return false;
}

// The Enabled check also guards the arithmetic below: m_topic is unsigned, and Previous on topic 0
// would wrap round.
void HelpWindow::Press(HelpButton button) {
  if (!Enabled(button)) {
    MessageBeep(0);
    return;
  }
  switch (button) {
    case HelpButton::Contents:
      ShowTopic(m_file.contents);
      break;
    case HelpButton::Back:
      Back();
      break;
    case HelpButton::Previous:
      ShowTopic(m_topic - 1);
      break;
    case HelpButton::Next:
      ShowTopic(m_topic + 1);
      break;
  }
}

std::optional<POINT> HelpWindow::LinkPoint(int link) {
  EnsureLayout();
  for (const LaidOutRun& run : m_text.runs) {
    if (run.link != link) continue;
    const int y = m_geometry.textTop + run.y - m_scrollTop;
    // Only the link's first run counts; if that line is not wholly in view the answer is nothing,
    // even when a later line of the link is.
    if (y < m_geometry.textTop || y + m_lineHeight > m_geometry.height) return std::nullopt;
    return POINT{run.x + std::min(run.width / 2, 4), y + m_lineHeight / 2};
  }
  return std::nullopt;
}

std::optional<POINT> HelpWindow::ButtonPoint(HelpButton button) const {
  const RECT r = m_bar.Bounds(button);
  if (r.right <= r.left) return std::nullopt;
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void HelpWindow::ButtonDown(POINT point) {
  EnsureLayout();
  if (point.y < m_bar.Height()) {
    const auto button = m_bar.ButtonAt(point);
    if (!button || !Enabled(*button)) return;
    m_pressedButton = button;
    m_pressedInside = true;
    // With the capture, the button-up arrives here even when the mouse is released outside the
    // window.
    SetCapture(m_window);
    const RECT bar{0, 0, m_geometry.width, m_bar.Height()};
    InvalidateRect(m_window, &bar, FALSE);
    return;
  }
  // Only remembered here; ButtonUp follows it if the release is on the same link.
  m_pressedLink = LinkUnder(point);
}

std::optional<int> HelpWindow::LinkUnder(POINT point) const {
  // Without this, a point on the title could hit a link scrolled up out of sight.
  if (point.y < m_geometry.textTop) return std::nullopt;
  return m_text.LinkAt({point.x, point.y - m_geometry.textTop + m_scrollTop});
}

bool HelpWindow::SetCursorOverLink() {
  POINT point{};
  // WM_SETCURSOR carries no pointer position, so it is asked for, in screen coordinates.
  GetCursorPos(&point);
  ScreenToClient(m_window, &point);
  EnsureLayout();
  if (!LinkUnder(point)) return false;
  // Windows has no pointing hand of its own; help brings it, named so.
  SetCursor(LoadCursor(HINSTANCE(), "hand"));
  return true;
}

void HelpWindow::ButtonUp(POINT point) {
  if (m_pressedButton) {
    const HelpButton button = *m_pressedButton;
    const bool inside = m_bar.ButtonAt(point) == button;
    m_pressedButton.reset();
    ReleaseCapture();
    const RECT bar{0, 0, m_geometry.width, m_bar.Height()};
    InvalidateRect(m_window, &bar, FALSE);
    if (inside) Press(button);
    return;
  }
  // Cleared wherever the release falls, so an abandoned press cannot match a later one.
  const std::optional<int> pressed = std::exchange(m_pressedLink, std::nullopt);
  if (pressed && LinkUnder(point) == pressed) {
    m_focus = pressed;
    Follow(*pressed);
  }
}

// Adds dy to turn layout rows into client rows. Plain runs take the DC's text colour, which the
// caller sets beforehand; it is restored after each run so that a link's colour does not spread to
// the next.
void HelpWindow::PaintText(HDC dc, const RECT& clip, const TopicLayout& layout, int dy,
                           bool withFocus) const {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  for (const LaidOutRun& run : layout.runs) {
    const int y = run.y + dy;
    if (y + m_lineHeight <= clip.top || y >= clip.bottom) continue;
    const bool focused = withFocus && run.link >= 0 && m_focus == run.link;
    const RECT box = Intersection({run.x, y, run.x + run.width, y + m_lineHeight}, clip);
    COLORREF colour = run.link >= 0 ? kLinkColour : GetTextColor(dc);
    if (focused) {
      colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
      SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    }
    const COLORREF previous = SetTextColor(dc, colour);
    SetBkMode(dc, focused ? OPAQUE : TRANSPARENT);
    ExtTextOut(dc, run.x, y, ETO_CLIPPED | (focused ? ETO_OPAQUE : 0), &box, run.text.data(),
               static_cast<UINT>(run.text.size()), nullptr);
    if (run.link >= 0) {
      const int underline = y + metrics.tmAscent + 1;
      FillColour(dc, Intersection({run.x, underline, run.x + run.width, underline + 1}, clip),
                 colour);
    }
    SetTextColor(dc, previous);
  }
}

void HelpWindow::Paint() {
  // Comes before BeginPaint because laying out may move, show or hide the scroll bar, and what
  // that uncovers can then join this paint.
  EnsureLayout();
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(m_window, &paint);
  const int width = m_geometry.width;

  HelpButtonBar::ButtonStates states;
  for (HelpButton button : kHelpButtons)
    states.enabled[static_cast<std::size_t>(button)] = Enabled(button);
  if (m_pressedButton && m_pressedInside) states.pressed = m_pressedButton;
  m_bar.Paint(dc, width, states);

  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const int rule = m_geometry.textTop - kTitleGap - 1;
  // These fills replace the background erase, which WM_ERASEBKGND skips, and come before the text,
  // as most runs are drawn transparent.
  FillColour(dc, {0, m_bar.Height(), width, rule}, window);
  FillColour(dc, {0, rule, width, rule + 1}, GetSysColor(COLOR_BTNSHADOW));
  FillColour(dc, {0, rule + 1, width, m_geometry.height}, window);

  SetTextColor(dc, kTitleColour);
  PaintText(dc, {0, m_bar.Height(), width, rule}, m_title, m_geometry.titleTop, false);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  PaintText(dc, {0, rule + 1, width, m_geometry.height}, m_text, m_geometry.textTop - m_scrollTop,
            true);
  EndPaint(m_window, &paint);
}

LRESULT HelpWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // Wrapping waits for the next EnsureLayout, so several size changes in a row cost one
      // layout.
      m_layoutValid = false;
      InvalidateRect(m_window, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      user::AttachWindowScrollBar(m_window, SB_VERT, HWND());
      return DefWindowProc(m_window, message, wParam, lParam);
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
    case WM_KEYDOWN:
      OnKey(wParam);
      return 0;
    case WM_VSCROLL:
      OnScroll(wParam, LOWORD(static_cast<DWORD>(lParam)));
      return 0;
    case WM_LBUTTONDOWN:
      ButtonDown(PointOf(lParam));
      return 0;
    case WM_MOUSEMOVE:
      if (m_pressedButton) {
        const bool inside = m_bar.ButtonAt(PointOf(lParam)) == m_pressedButton;
        // Redraws the bar only when the pointer crosses the pressed button's edge, not on each
        // move.
        if (inside != m_pressedInside) {
          m_pressedInside = inside;
          const RECT bar{0, 0, m_geometry.width, m_bar.Height()};
          InvalidateRect(m_window, &bar, FALSE);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      ButtonUp(PointOf(lParam));
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(static_cast<DWORD>(lParam)) == HTCLIENT && SetCursorOverLink()) return TRUE;
      return DefWindowProc(m_window, message, wParam, lParam);
    default:
      return DefWindowProc(m_window, message, wParam, lParam);
  }
}

}  // namespace help
