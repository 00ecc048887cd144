// The row of buttons along the top of the help window: Contents, Back and
// the two browse buttons << and >>. Drawn by the help window itself, so a
// click on them leaves the keyboard focus with the help text.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/help/help_layout.h"
#include "platform/kernel/windows_types.h"

namespace help {

enum class HelpButton { Contents, Back, Previous, Next };

inline constexpr std::array<HelpButton, 4> kHelpButtons = {HelpButton::Contents, HelpButton::Back,
                                                           HelpButton::Previous, HelpButton::Next};

std::string_view HelpButtonLabel(HelpButton button);

class HelpButtonBar {
 public:
  // Sizes the buttons to their labels in the window's font.
  void Arrange(const MeasureText& measure, int lineHeight);

  int Height() const { return m_height; }
  RECT Bounds(HelpButton button) const { return m_bounds[static_cast<std::size_t>(button)]; }
  std::optional<HelpButton> ButtonAt(POINT point) const;

  struct ButtonStates {
    std::array<bool, 4> enabled{true, true, true, true};
    std::optional<HelpButton> pressed;
  };
  // Paints the bar across `width` pixels of the client area's top.
  void Paint(HDC dc, int width, const ButtonStates& states) const;

 private:
  std::array<RECT, 4> m_bounds{};
  int m_height = 0;
};

}  // namespace help
