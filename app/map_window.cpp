// The main window's construction, set-up, class, destruction and its
// responses to the timer, the system commands and the help key; painting,
// the loader and the mouse have files of their own.
#include "app/map_window.h"

#include <cstring>

#include "app/common_dialog_library.h"
#include "app/main_window_handle.h"
#include "app/main_window_values.h"
#include "app/map_path.h"
#include "app/program_name.h"
#include "app/settings_file.h"
#include "app/ticker_text.h"
#include "core/clock_state.h"
#include "data/cities.h"
#include "data/zone_selection.h"
#include "data/zone_table.h"
#include "platform/kernel/kernel.h"
#include "res/accelerators.h"
#include "ticker/local_zone_name.h"
#include "ticker/ticker_strip.h"
#include "ticker/ticker_values.h"
#include "windows/always_on_top.h"
#include "windows/city_list_window.h"
#include "windows/command_values.h"
#include "windows/font_chooser_entry.h"
#include "windows/system_commands.h"
#include "windows/ticker_font_choice.h"
#include "windows/windows_version.h"

namespace app {

namespace {

// Builds up and takes down the state behind the main window and routes its messages. The
// constructor resets the process-wide records, then reads the settings over the defaults, all
// before a system window exists. SetupWindow does what needs the window handle: menu, map, ticker
// timers and city list. From then on the response table sends ticker timers to TickerStep and menu
// choices to SystemCommand, which share m_tickerFont, and the destructor releases the resources
// and writes the settings.
constexpr const char* kIconName = "Telra";
constexpr const char* kClassName = "TelraClock";

struct MenuItem {
  UINT command;  // 0: a separator
  const char* text;
};

// The order here is the order in the menu, below the standard system items.
constexpr MenuItem kSystemMenuItems[] = {
    {0, nullptr},
    {command_id::kSetup, "T&elra Clock Setup..."},
    {0, nullptr},
    {command_id::kAbout, "&About"},
    {0, nullptr},
    {command_id::kAlwaysOnTop, "A&lways on Top"},
    {command_id::kTicker, "&Ticker"},
    {command_id::kHelp, "&Help"},
    {0, nullptr},
    {command_id::kCityList, windows::kCityListItemText},
    {command_id::kTickerFont, windows::kTickerFontItemText},
};

bool VersionIsWindows31() {
  const WORD version = LOWORD(GetVersion());
  return HIBYTE(version) != 0 || LOBYTE(version) > 3;
}

}  // namespace

MapWindow::MapWindow(framework::Window* parent, std::string title)
    : Window(parent, std::move(title)) {
  ResetMainWindowValues();
  data::ResetZoneSelection();
  windows::ResetCommandValues();
  windows::SetIsWindows31(VersionIsWindows31());
  MapBitmap = HBITMAP();
  windows::SetCityListShown(false);
  // Now, Today and GmtDate from the clock; LocalZone gets its default below
  // and then the stored value.
  core::InitialiseClockState();
  data::TheCityTable();  // built by this first call
  // Compatible with the display: with no focus, GetDC gives the screen's.
  const HWND focus = GetFocus();
  const HDC dc = GetDC(focus);
  Miniature = CreateCompatibleBitmap(dc, kMiniatureSize, kMiniatureSize);
  ReleaseDC(focus, dc);
  MiniatureMade = false;
  // TickerPaused and TickerOff false, with the rest of the ticker's values.
  ticker::ResetTickerValues();
  core::TheClockState().LocalZone = core::kDefaultLocalZone;
  ReadSettings();
  // Taken only after ReadSettings, so that the name belongs to the stored zone and not to the
  // default.
  ticker::SetLocalZoneName(data::ZoneName(data::ZoneOfLocalZone(core::TheClockState().LocalZone)));
  // The entry is null when COMMDLG.DLL is not found or does not load. The library stays loaded
  // until the destructor frees it.
  windows::SetChooseFontEntry(LoadCommonDialogLibrary());
}

MapWindow::~MapWindow() {
  if (MapBitmap) DeleteObject(MapBitmap);
  DeleteObject(Miniature);
  for (const UINT timer : ticker::kTickerTimerIds) KillTimer(HWnd(), timer);
  FreeCommonDialogLibrary();
  // Told once the window has gone (TellIfSettingsNotSaved): a box here
  // would run its loop inside the half-destroyed window.
  if (!WriteSettings()) TheMainWindowValues().settingsNotSaved = true;
}

LPCSTR MapWindow::GetClassName() const { return kClassName; }

// The base class fills the record first, so the icon and style set here replace its values.
// Without CS_DBLCLKS Windows sends no WM_LBUTTONDBLCLK, and DoubleClickResponse would not run.
void MapWindow::GetWindowClass(WNDCLASS& windowClass) const {
  Window::GetWindowClass(windowClass);
  windowClass.hIcon = LoadIcon(Instance(), kIconName);
  // No redraw styles: the size response repaints the whole client area.
  windowClass.style = CS_DBLCLKS;
}

void MapWindow::SetupWindow() {
  Window::SetupWindow();
  AppendSystemMenuItems();
  // The clock timer's procedure has no window object and finds the window through this handle, so
  // it is set here, as soon as the base set-up is done.
  SetMainWindowHandle(HWnd());
  char path[kMapPathSize];
  BuildMapPath(Instance(), path);
  // The result is not needed: a file that cannot be opened ends the program inside the call, and
  // one that is refused leaves MapBitmap null, which Paint checks.
  LoadMapBitmap(path);
  InvalidateRect(HWnd(), nullptr, FALSE);
  ResetTickerText();
  ticker::StartTickerTimers(HWnd());
  // HWND_NOTOPMOST is known only from Windows 3.1 on.
  if (windows::IsWindows31())
    SetWindowPos(HWnd(), HWND_NOTOPMOST, 20, 20, 100, 100, SWP_SHOWWINDOW);
  windows::SetAlwaysOnTop(false);
  // The marks can be set only because AppendSystemMenuItems has already added these items. Ticker
  // starts checked, as the constructor left TickerOff false.
  const HMENU menu = GetSystemMenu(HWnd(), FALSE);
  CheckMenuItem(menu, command_id::kAlwaysOnTop, MF_UNCHECKED);
  CheckMenuItem(menu, command_id::kCityList, MF_UNCHECKED);
  CheckMenuItem(menu, command_id::kTicker, MF_CHECKED);
  windows::CreateCityListWindow(*this);
}

void MapWindow::AppendSystemMenuItems() {
  // FALSE gives this window's own copy of the system menu to change; TRUE would put the standard
  // menu back.
  const HMENU menu = GetSystemMenu(HWnd(), FALSE);
  for (const MenuItem& item : kSystemMenuItems) {
    if (item.command == 0) {
      AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenu(menu, MF_STRING, item.command, item.text);
    }
  }
}

framework::ResponseTable MapWindow::Responses() const {
  // Static, so that the rows outlive the call that returns them.
  static const framework::Response kTable[] = {
      framework::OnMessage(WM_SIZE, &MapWindow::SizeResponse),
      framework::OnMessage(WM_TIMER, &MapWindow::TimerResponse),
      framework::OnMessage(WM_MOUSEMOVE, &MapWindow::MouseMoveResponse),
      framework::OnMessage(WM_LBUTTONDOWN, &MapWindow::ButtonDownResponse),
      framework::OnMessage(WM_LBUTTONUP, &MapWindow::ButtonUpResponse),
      framework::OnMessage(WM_LBUTTONDBLCLK, &MapWindow::DoubleClickResponse),
      framework::OnMessage(WM_SYSCOMMAND, &MapWindow::SystemCommandResponse),
      framework::OnCommand(command_id::kHelpKey, &MapWindow::HelpKeyResponse),
  };
  return kTable;
}

void MapWindow::TickerStep() {
  // Reads TickerText afresh at each step, so a text rebuilt by the clock tick shows from the next
  // step on.
  ticker::DrawTickerStep(HWnd(), m_tickerFont.Handle(), m_tickerFont.Color(), TickerText());
}

// The clock timer does not arrive here, since it was started without a window and with a procedure
// of its own.
void MapWindow::TimerResponse(framework::Message&) { TickerStep(); }

void MapWindow::SystemCommandResponse(framework::Message& message) {
  // Commands that SystemCommand does not take, such as Move or Close, must go on to the default
  // processing or they would do nothing.
  if (!windows::SystemCommand(*this, message.wParam, m_tickerFont)) DefaultProcessing(message);
}

void MapWindow::HelpKeyResponse(framework::Message&) { windows::ShowHelp(HWnd()); }

}  // namespace app
