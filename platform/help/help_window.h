// The help window: one topic of a help file at a time, its title above
// and its text below, word-wrapped to the window's width and scrolled with
// a scroll bar beside the text (shown when the text needs it) or the keys. Links are followed by a
// click or by Tab and Enter; the button bar and Backspace lead back. The window object lives as
// long as its system window; the help engine owns it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/help/help_button_bar.h"
#include "platform/help/help_file.h"
#include "platform/help/help_layout.h"
#include "platform/user/user.h"

namespace help {

class HelpWindow {
 public:
  HelpWindow(HWND window, HelpFile file);

  HWND Handle() const { return m_window; }
  const HelpFile& File() const { return m_file; }
  // Replaces the file shown; the history starts afresh.
  void ReplaceFile(HelpFile file);
  // Shows a topic from its top, keeping the one shown so far for Back.
  void ShowTopic(std::size_t topic);
  std::size_t CurrentTopic() const { return m_topic; }

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // What a test or a user sees: the first line of the scrolled text, the
  // link that Tab has chosen, and where a link's first piece is drawn now
  // (client coordinates), if it is in view.
  int ScrollTop() const { return m_scrollTop; }
  std::optional<int> FocusedLink() const { return m_focus; }
  int LinkCount();
  std::optional<POINT> LinkPoint(int link);
  std::optional<POINT> ButtonPoint(HelpButton button) const;

 private:
  struct Geometry {
    int width = 0;
    int height = 0;
    int titleTop = 0;
    int textTop = 0;
  };

  // Shows a topic from its top, without touching the history.
  void Display(std::size_t topic);
  void Relayout();
  void EnsureLayout();
  void Paint();
  void PaintText(HDC dc, const RECT& clip, const TopicLayout& layout, int dy, bool withFocus) const;
  int TextHeight() const;
  int MaxScroll() const;
  void ScrollTo(int top);
  void UpdateScrollBar();
  void OnScroll(WPARAM code, int thumb);
  void OnKey(WPARAM key);
  void MoveFocus(bool forward);
  void Follow(int link);
  void Back();
  void Press(HelpButton button);
  bool Enabled(HelpButton button) const;
  void ButtonDown(POINT point);
  void ButtonUp(POINT point);
  // The link at a point of the window, if any.
  std::optional<int> LinkUnder(POINT point) const;
  // Shows the hand while the pointer is over a link.
  bool SetCursorOverLink();

  HWND m_window;
  HWND m_scrollBar;  // a child of m_window, destroyed with it
  HelpFile m_file;
  std::size_t m_topic = 0;
  std::vector<std::size_t> m_history;

  bool m_layoutValid = false;
  int m_lineHeight = 16;
  HelpButtonBar m_bar;
  Geometry m_geometry;
  TopicLayout m_title;
  TopicLayout m_text;

  int m_scrollTop = 0;  // pixels of text scrolled away, a multiple of the line height
  std::optional<int> m_focus;
  std::optional<HelpButton> m_pressedButton;  // held down with the mouse
  bool m_pressedInside = false;
  std::optional<int> m_pressedLink;
};

}  // namespace help
