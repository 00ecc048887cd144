// The main window's system-menu commands: the dispatch of WM_SYSCOMMAND to
// the program's own items, and the small commands that have no module of
// their own (about box, help). Every other command number is the caller's to
// pass on to default processing, so the standard items keep working.
#pragma once

#include "platform/framework/window.h"
#include "res/command_ids.h"
#include "windows/always_on_top.h"
#include "windows/city_list_window.h"
#include "windows/font_chooser_entry.h"
#include "windows/ticker_font_choice.h"
#include "windows/windows_version.h"

namespace windows {

// The texts of the items kCityList and kTickerFont, which stand last in
// the menu after a separator of their own, below "&Help".
inline constexpr const char* kCityListItemText = "C&ity List";
inline constexpr const char* kTickerFontItemText = "Ticker &Font...";

// Runs the program's command `command` (WM_SYSCOMMAND's wParam, compared as
// a whole); false when it is none of them.
bool SystemCommand(framework::Window& mainWindow, WPARAM command, TickerFont& tickerFont);

// command_id::kHelp and kHelpKey: the help file at its contents.
void ShowHelp(HWND mainWindow);
// command_id::kAbout: the "About" dialog, modal.
void ShowAbout(framework::Window& mainWindow);

}  // namespace windows
