// The help window's buttons, drawn in the Windows 3.1 push-button look:
// a black outline without corners, a white edge at the top and left, a
// grey shadow at the bottom and right; pressed, the shadow moves to the
// top and left and the label one pixel down and right.
#include "platform/help/help_button_bar.h"

#include <algorithm>

#include "platform/help/help_paint.h"

namespace help {
namespace {

constexpr int kPadding = 3;  // around the buttons
constexpr int kGap = 4;      // between buttons
constexpr int kMinWidth = 52;
constexpr int kLabelMargin = 10;  // each side of a label

void PaintButton(HDC dc, const RECT& r, std::string_view label, bool enabled, bool pressed) {
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  FillColour(dc, {r.left + 1, r.top, r.right - 1, r.top + 1}, frame);
  FillColour(dc, {r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, frame);
  FillColour(dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, frame);
  FillColour(dc, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, frame);
  const RECT face{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  FillColour(dc, face, GetSysColor(COLOR_BTNFACE));
  if (pressed) {
    FillColour(dc, {face.left, face.top, face.right, face.top + 1}, shadow);
    FillColour(dc, {face.left, face.top, face.left + 1, face.bottom}, shadow);
  } else {
    FillColour(dc, {face.left, face.top, face.right - 1, face.top + 2}, light);
    FillColour(dc, {face.left, face.top, face.left + 2, face.bottom - 1}, light);
    FillColour(dc, {face.left + 1, face.bottom - 2, face.right, face.bottom}, shadow);
    FillColour(dc, {face.right - 2, face.top + 1, face.right, face.bottom}, shadow);
  }
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  const int shift = pressed ? 1 : 0;
  const int x = r.left + (r.right - r.left - TextWidth(dc, label)) / 2 + shift;
  const int y = r.top + (r.bottom - r.top - metrics.tmHeight) / 2 + shift;
  SetBkMode(dc, TRANSPARENT);
  // The default scheme's grey text is the button face itself; Windows then
  // greys the label by other means, and the shadow colour does that here.
  COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  if (grey == GetSysColor(COLOR_BTNFACE)) grey = shadow;
  SetTextColor(dc, enabled ? GetSysColor(COLOR_BTNTEXT) : grey);
  TextOut(dc, x, y, label.data(), static_cast<int>(label.size()));
}

}  // namespace

std::string_view HelpButtonLabel(HelpButton button) {
  switch (button) {
    case HelpButton::Contents:
      return "Contents";
    case HelpButton::Back:
      return "Back";
    case HelpButton::Previous:
      return "<<";
    case HelpButton::Next:
      return ">>";
  }
  return "";
}

void HelpButtonBar::Arrange(const MeasureText& measure, int lineHeight) {
  const int buttonHeight = lineHeight + 8;
  int x = kPadding + 1;
  for (HelpButton button : kHelpButtons) {
    const int width = std::max(kMinWidth, measure(HelpButtonLabel(button)) + 2 * kLabelMargin);
    m_bounds[static_cast<std::size_t>(button)] =
        RECT{x, kPadding, x + width, kPadding + buttonHeight};
    x += width + kGap;
  }
  m_height = buttonHeight + 2 * kPadding + 1;  // the last row is the line under the bar
}

std::optional<HelpButton> HelpButtonBar::ButtonAt(POINT point) const {
  for (HelpButton button : kHelpButtons) {
    const RECT r = Bounds(button);
    if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
      return button;
  }
  return std::nullopt;
}

void HelpButtonBar::Paint(HDC dc, int width, const ButtonStates& states) const {
  FillColour(dc, {0, 0, width, m_height - 1}, GetSysColor(COLOR_BTNFACE));
  FillColour(dc, {0, m_height - 1, width, m_height}, GetSysColor(COLOR_WINDOWFRAME));
  for (HelpButton button : kHelpButtons) {
    const auto index = static_cast<std::size_t>(button);
    PaintButton(dc, m_bounds[index], HelpButtonLabel(button), states.enabled[index],
                states.pressed == button);
  }
}

}  // namespace help
