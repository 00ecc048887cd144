// The system colours of the Windows 3.1 default scheme on a 16-colour VGA
// display. BTNHIGHLIGHT is not in the published table; white is what 3.1
// buttons show.
#include <array>

#include "platform/gdi/gdi.h"

namespace {

constexpr std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1> kSysColors{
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

}  // namespace

// An index out of range gives black, as Windows returns 0 for it.
COLORREF GetSysColor(int index) {
  return index >= 0 && index < static_cast<int>(kSysColors.size())
             ? kSysColors[static_cast<std::size_t>(index)]
             : RGB(0, 0, 0);
}
