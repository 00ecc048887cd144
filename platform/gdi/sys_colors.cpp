// The system colours: the Windows 3.1 default scheme on a 16-colour VGA
// display, overridden key by key from WIN.INI's [colors] section.
// BTNHIGHLIGHT is not in the published table; white is what 3.1 buttons
// show.
#include "platform/gdi/sys_colors.h"

#include <array>
#include <cstddef>

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine_context.h"

namespace gdi {
namespace {

constexpr std::size_t kColorCount = COLOR_BTNHIGHLIGHT + 1;

constexpr std::array<COLORREF, kColorCount> kDefaultColors{
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(128, 128, 0),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(192, 192, 192),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

// The [colors] key of each COLOR_ index, in index order.
constexpr std::array<LPCSTR, kColorCount> kProfileKeys{
    "Scrollbar",     "Background",     "ActiveTitle",  "InactiveTitle", "Menu",
    "Window",        "WindowFrame",    "MenuText",     "WindowText",    "TitleText",
    "ActiveBorder",  "InactiveBorder", "AppWorkspace", "Hilight",       "HilightText",
    "ButtonFace",    "ButtonShadow",   "GrayText",     "ButtonText",    "InactiveTitleText",
    "ButtonHilight",
};

struct SysColorTable {
  std::array<COLORREF, kColorCount> colors = kDefaultColors;
};

SysColorTable& Table() { return kernel::MachineState<SysColorTable>(); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<COLORREF> ParseColorValue(std::string_view value) {
  std::array<BYTE, 3> parts{};
  std::size_t at = 0;
  for (std::size_t part = 0; part < parts.size(); ++part) {
    while (at < value.size() && IsBlank(value[at])) ++at;
    if (at == value.size() || !IsDigit(value[at])) return std::nullopt;
    int number = 0;
    for (; at < value.size() && IsDigit(value[at]); ++at) {
      number = number * 10 + (value[at] - '0');
      if (number > 255) return std::nullopt;
    }
    // "12x" or "1,2,3": a number must end at a blank or the value's end.
    if (at < value.size() && !IsBlank(value[at])) return std::nullopt;
    parts[part] = static_cast<BYTE>(number);
  }
  while (at < value.size() && IsBlank(value[at])) ++at;
  if (at != value.size()) return std::nullopt;
  return RGB(parts[0], parts[1], parts[2]);
}

void ReadSysColorsFromProfile() {
  for (std::size_t index = 0; index < kColorCount; ++index) {
    // Room for any sensible value; one that fills the buffer was cut off
    // and so is not known to be well formed.
    std::array<char, 64> value{};
    const int length = GetProfileString("colors", kProfileKeys[index], "", value.data(),
                                        static_cast<int>(value.size()));
    if (length <= 0 || length >= static_cast<int>(value.size()) - 1) continue;
    if (const std::optional<COLORREF> color =
            ParseColorValue(std::string_view(value.data(), static_cast<std::size_t>(length)))) {
      Table().colors[index] = *color;
    }
  }
}

}  // namespace gdi

// An index out of range gives black, as Windows returns 0 for it.
COLORREF GetSysColor(int index) {
  return index >= 0 && index < static_cast<int>(gdi::kColorCount)
             ? gdi::Table().colors[static_cast<std::size_t>(index)]
             : RGB(0, 0, 0);
}
