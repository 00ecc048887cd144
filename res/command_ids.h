// The program's command numbers: the items it adds to the main window's
// system menu (WM_SYSCOMMAND's wParam) and the command of its accelerator
// table. The numbers are the program's own, kept as it always had them.
#pragma once

#include "platform/kernel/windows_types.h"

namespace command_id {
inline constexpr UINT kSetup = 150;        // "T&elra Clock Setup..."
inline constexpr UINT kCityList = 160;     // "C&ity List", checked while shown
inline constexpr UINT kTickerFont = 170;   // "Ticker &Font..."
inline constexpr UINT kAbout = 180;        // "&About"
inline constexpr UINT kAlwaysOnTop = 190;  // "A&lways on Top", checked while on
inline constexpr UINT kHelp = 210;         // "&Help"
inline constexpr UINT kTicker = 220;       // "&Ticker", checked while running
inline constexpr WORD kHelpKey = 300;      // F1, through the accelerator table
}  // namespace command_id
