// The dispatch of the program's system commands, help and the about box.
#include "windows/system_commands.h"

#include <memory>

#include "platform/framework/application.h"
#include "platform/framework/dialog.h"
#include "platform/help/help.h"
#include "ticker/setup_dialog.h"
#include "ticker/ticker_strip.h"

namespace windows {

namespace {

// Routes a system-menu command to the function that carries it out and tells the caller whether it
// was one of the program's own.
constexpr const char* kHelpFile = "DAVEDEZ.HLP";
constexpr const char* kAboutResource = "About";

static_assert(command_id::kTicker == command_id::kTicker);

}  // namespace

// True means recognised, not carried out: always-on-top refused on Windows 3.0 still returns true,
// as its message box has already answered the command.
bool SystemCommand(framework::Window& mainWindow, WPARAM command, TickerFont& tickerFont) {
  const HWND window = mainWindow.HWnd();
  switch (command) {
    case command_id::kSetup:
      ticker::OpenSetupDialog(mainWindow);
      return true;
    case command_id::kCityList:
      ToggleCityList(window);
      return true;
    case command_id::kTickerFont:
      ChooseTickerFont(window, tickerFont);
      return true;
    case command_id::kAbout:
      ShowAbout(mainWindow);
      return true;
    case command_id::kAlwaysOnTop:
      ToggleAlwaysOnTop(window);
      return true;
    case command_id::kHelp:
      ShowHelp(window);
      return true;
    case command_id::kTicker:
      ticker::ToggleTicker(window);
      return true;
    default:
      return false;
  }
}

// HELP_INDEX takes no topic number, so the final 1 selects nothing.
void ShowHelp(HWND mainWindow) { WinHelp(mainWindow, kHelpFile, HELP_INDEX, 1); }

void ShowAbout(framework::Window& mainWindow) {
  // The unique_ptr hands the dialog over to ExecDialog, so nothing here has to delete it.
  framework::Window::GetApplication()->ExecDialog(
      std::make_unique<framework::Dialog>(&mainWindow, kAboutResource));
}

}  // namespace windows
