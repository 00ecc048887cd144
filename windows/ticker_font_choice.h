// The choice of the ticker's font and colour (command_id::kTickerFont) through the font
// chooser of COMMDLG.DLL.
#pragma once

#include "platform/user/user.h"
#include "windows/ticker_font.h"

namespace windows {

// Without a chooser: a box saying fonts need Windows 3.1. Otherwise the
// chooser runs from the last choice; OK replaces the font and colour and
// repaints the main window, Cancel changes nothing.
void ChooseTickerFont(HWND mainWindow, TickerFont& tickerFont);

}  // namespace windows
