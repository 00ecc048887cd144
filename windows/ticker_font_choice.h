// The choice of the ticker's font and colour (command 170) through the font
// chooser of COMMDLG.DLL. The font fields belong to the main window, which
// owns the font and deletes it when it goes; they come in by reference.
#pragma once

#include "platform/commdlg/commdlg.h"
#include "platform/gdi/gdi.h"

struct TickerFontChoice {
  LOGFONT& TickerLogFont;   // what the chooser starts from and fills in
  CHOOSEFONT& FontRequest;  // filled anew for every choice
  HFONT& TickerFont;        // 0: the DC's default font
  COLORREF& TickerColor;
};

// What TickerLogFont holds before the first choice: the System font the
// strip is drawn in until then, so the chooser opens at what the user sees.
LOGFONT InitialTickerLogFont();

// Without a chooser: a box saying fonts need Windows 3.1. Otherwise the
// chooser runs from the last choice; OK replaces the font and colour and
// repaints the main window, Cancel changes nothing.
void ChooseTickerFont(HWND mainWindow, TickerFontChoice fields);
