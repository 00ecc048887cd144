// A program for the dialog scenarios: a main window with a running timer
// whose system menu opens a dialog with one control of every kind (150),
// a message box (160), and shows a popup with a sorted list box whose every
// change of selection opens a message box owned by the popup (170). The dialog prints every
// notification and scroll code it gets, and the program prints what DialogBox and MessageBox return
// and how many timer ticks ran meanwhile. Run with the host options of telra (--headless --script
// ...).
#include <iostream>
#include <string>

#include "platform/automation/run_headless.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"

namespace {

// Runs a main window whose added system menu commands open a dialog, a message box or a city list,
// and writes what happens to standard output. RunDemo registers the dialog and classes, builds the
// windows and pumps messages; MainProcedure turns each menu command into a modal call or shows the
// popup. The modal calls dispatch messages themselves, so the timer goes on raising g_ticks while
// they block. Scripts see the order of events through the printed lines.
constexpr WPARAM kOpenDialog = 150;
constexpr WPARAM kOpenMessageBox = 160;
constexpr WPARAM kShowCityList = 170;
constexpr int kCityList = 101;
constexpr int kSpeedBar = 9;
constexpr int kCheck = 12;
constexpr int kCombo = 14;
constexpr int kSlow = 15;
constexpr int kFast = 16;
constexpr int kZoneName = 1016;
constexpr int kZoneList = 1017;

// Only ever rises; MainProcedure takes the difference around a modal call instead of resetting it.
int g_ticks = 0;

void RegisterDemoDialog() {
  using user::ControlKind;
  user::DialogTemplate dialog;
  dialog.caption = "Every Control";
  dialog.x = 10;
  dialog.y = 10;
  dialog.width = 240;
  dialog.height = 159;
  // The order matters: it is the Tab order, and WS_GROUP opens a group that lasts until the next
  // control with that style. kSlow has it and kFast does not, so the two radio buttons exclude
  // each other.
  dialog.controls = {
      {ControlKind::Button, -1, "Ticker &Speed", 4, 6, 146, 41, BS_GROUPBOX},
      {ControlKind::ScrollBar, kSpeedBar, "", 17, 21, 125, 8, SBS_HORZ | WS_GROUP | WS_TABSTOP},
      {ControlKind::Static, -1, "Slow", 17, 32, 23, 9, SS_LEFT},
      {ControlKind::Static, -1, "Fast", 122, 32, 18, 9, SS_LEFT},
      {ControlKind::Static, -1, "", 4, 54, 146, 88, SS_BLACKFRAME},
      {ControlKind::Static, -1, "Double Click to select &Local Time Zone", 11, 58, 136, 11,
       SS_LEFT | WS_GROUP},
      {ControlKind::Static, kZoneName, "", 11, 76, 135, 10, SS_CENTER},
      {ControlKind::ListBox, kZoneList, "Local Time Zone", 9, 91, 138, 49,
       LBS_NOTIFY | LBS_HASSTRINGS | LBS_USETABSTOPS | WS_BORDER | WS_VSCROLL | WS_GROUP |
           WS_TABSTOP},
      {ControlKind::Button, kCheck, "&Bold", 160, 10, 60, 12,
       BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
      {ControlKind::ComboBox, kCombo, "", 160, 30, 60, 60,
       CBS_DROPDOWNLIST | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, kSlow, "Sl&ow", 160, 100, 60, 12,
       BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
      {ControlKind::Button, kFast, "&Fast", 160, 114, 60, 12, BS_AUTORADIOBUTTON},
      {ControlKind::Button, IDOK, "OK", 45, 145, 59, 12, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
  };
  // DialogBox asks for this template as "EveryControl", so the demo relies on a lookup that
  // ignores case.
  user::RegisterDialogTemplate("EVERYCONTROL", std::move(dialog));
}

const char* ScrollCodeName(WPARAM code) {
  // Indexed by the scroll code itself, so the names must stay in the order of the SB_ values, from
  // SB_LINEUP at 0 to SB_ENDSCROLL at 8.
  static const char* const names[] = {"SB_LINEUP",   "SB_LINEDOWN",      "SB_PAGEUP",
                                      "SB_PAGEDOWN", "SB_THUMBPOSITION", "SB_THUMBTRACK",
                                      "SB_TOP",      "SB_BOTTOM",        "SB_ENDSCROLL"};
  return code < 9 ? names[code] : "?";
}

// The setup dialog's way with its speed bar: the owner moves the thumb.
void FollowScroll(HWND bar, WPARAM code, int thumb) {
  int position = GetScrollPos(bar, SB_CTL);
  switch (code) {
    case SB_LINEUP:
      position = position > 0 ? position - 1 : 0;
      break;
    case SB_LINEDOWN:
      position = position < 20 ? position + 1 : 20;
      break;
    case SB_PAGEUP:
      // A page that would pass the end is not taken at all: from 3 the thumb stays at 3, and from
      // 4 it goes to 0.
      position = position >= 4 ? position - 4 : position;
      break;
    case SB_PAGEDOWN:
      // The same at the top end: 16 goes to 20, while 17 stays. The line steps stop at the ends
      // instead.
      position = position <= 16 ? position + 4 : position;
      break;
    case SB_THUMBTRACK:
      position = thumb;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      position = 20;
      break;
    // SB_THUMBPOSITION and SB_ENDSCROLL land here and keep the position that the last tracking or
    // step set.
    default:
      break;
  }
  SetScrollPos(bar, SB_CTL, position, TRUE);
}

// TRUE marks a message as handled; FALSE leaves it to the dialog's default handling.
BOOL DemoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      for (const char* zone :
           {"GMT+6 Central Asia", "GMT+7 Singapore", "GMT+8 China", "GMT+9 Japan",
            "GMT+10 E. Australia", "GMT+11 E. Siberia", "GMT-12/+12 Date Line", "GMT-11 Bering Sea",
            "GMT-10 Hawaii", "GMT-9 U.S. Alaskan"}) {
        SendDlgItemMessage(dialog, kZoneList, LB_ADDSTRING, 0, LParamFromPointer(zone));
      }
      for (const char* size : {"8", "10", "12", "14"}) {
        SendDlgItemMessage(dialog, kCombo, CB_ADDSTRING, 0, LParamFromPointer(size));
      }
      // Counts from 0, so the combo box starts at "10".
      SendDlgItemMessage(dialog, kCombo, CB_SETCURSEL, 1, 0);
      CheckDlgButton(dialog, kFast, BST_CHECKED);
      // The range comes before the position, since a position is held within the range in force.
      // Only the second call redraws.
      SetScrollRange(GetDlgItem(dialog, kSpeedBar), SB_CTL, 0, 20, FALSE);
      SetScrollPos(GetDlgItem(dialog, kSpeedBar), SB_CTL, 10, TRUE);
      SetDlgItemText(dialog, kZoneName, "GMT+8 China");
      // The list has no LBS_SORT, so the zones keep the order they were added in and index 2 is
      // "GMT+8 China", the text just put into kZoneName.
      SendDlgItemMessage(dialog, kZoneList, LB_SETCURSEL, 2, 0);
      std::cout << "WM_INITDIALOG\n";
      return TRUE;
    case WM_HSCROLL: {
      // The bar's handle is in the high word of lParam and the thumb position in the low word; the
      // scroll code is wParam.
      const HWND bar = HWND(HIWORD(static_cast<DWORD>(lParam)));
      const int thumb = LOWORD(static_cast<DWORD>(lParam));
      std::cout << "WM_HSCROLL " << ScrollCodeName(wParam);
      // The position means something for these two codes only.
      if (wParam == SB_THUMBTRACK || wParam == SB_THUMBPOSITION) std::cout << ' ' << thumb;
      std::cout << " from " << (bar == GetDlgItem(dialog, kSpeedBar) ? "control 9" : "another bar")
                << '\n';
      FollowScroll(bar, wParam, thumb);
      return TRUE;
    }
    case WM_COMMAND:
      // The signed 16-bit cast prints a control id of 0xFFFF as -1, as the template writes it.
      std::cout << "WM_COMMAND " << static_cast<int>(static_cast<std::int16_t>(wParam)) << " code "
                << HIWORD(static_cast<DWORD>(lParam)) << '\n';
      // The id becomes DialogBox's result, so OK returns 1. IDCANCEL has no button here, but the
      // Escape key sends it.
      if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
      return TRUE;
    default:
      return FALSE;
  }
}

void RegisterDemoClass(const char* name, WNDPROC procedure) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  // A system colour stands in for a brush as its index plus one, which keeps colour 0 distinct
  // from a null brush.
  windowClass.hbrBackground = HBRUSH(static_cast<DWORD>(COLOR_WINDOW + 1));
  windowClass.lpszClassName = name;
  RegisterClass(&windowClass);
}

// The popup's list reports each selection in a message box of its own.
LRESULT CityListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && wParam == kCityList &&
      HIWORD(static_cast<DWORD>(lParam)) == LBN_SELCHANGE) {
    // Here the low word holds the list's handle and the high word the notification code, the
    // reverse of a scroll message.
    const HWND list = HWND(LOWORD(static_cast<DWORD>(lParam)));
    const LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
    // LB_GETTEXT is given no length, so the buffer must hold the longest name and its ending zero:
    // "Los Angeles" takes 12 of the 64 bytes. A longer city name needs this checked.
    char city[64] = {};
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), LParamFromPointer(city));
    const std::string text = std::string(city) + " is selected.";
    // Blocks until the box is closed, so the report is printed after the answer. It uses the
    // copied name, whatever the list selects by then.
    const int result = MessageBox(window, text.c_str(), city, MB_OK);
    std::cout << "report on " << city << " returned " << result << '\n';
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

HWND MakeCityList(HWND main) {
  RegisterDemoClass("DialogDemoCities", CityListProcedure);
  // Without WS_VISIBLE the popup stays hidden until the system menu's command shows it.
  const HWND popup = CreateWindow("DialogDemoCities", "City List", WS_POPUP | WS_CAPTION, 0, 0, 120,
                                  100, main, HMENU(), HINSTANCE(), nullptr);
  const HWND list =
      CreateWindow("LISTBOX", "",
                   WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | WS_BORDER | WS_VSCROLL |
                       LBS_NOTIFY | LBS_SORT,
                   0, 0, 119, 80, popup, HMENU(static_cast<WORD>(kCityList)), HINSTANCE(), nullptr);
  // LBS_SORT reorders these: Denver is index 0, then Los Angeles, Seattle and Vancouver.
  for (const char* city : {"Seattle", "Denver", "Los Angeles", "Vancouver"}) {
    SendMessage(list, LB_ADDSTRING, 0, LParamFromPointer(city));
  }
  return popup;
}

// Null until RunDemo fills it, which it does before the message loop can deliver kShowCityList.
HWND g_cityList;

LRESULT MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      ++g_ticks;
      return 0;
    case WM_SYSCOMMAND:
      if (wParam == kOpenDialog || wParam == kOpenMessageBox) {
        // Taken before the modal call, which returns only when its window closes. With a tick
        // every 100 ms, a dialog open for 1,000 ms of the timer's time reports about 10.
        const int before = g_ticks;
        const int result =
            wParam == kOpenDialog
                ? DialogBox(HINSTANCE(), "EveryControl", window, DemoDialogProc)
                : MessageBox(window, "GMT-8 U.S. Pacific  time zone. \r\nFriday, 3/5/93 10:22 AM",
                             "The Time is...", MB_OK);
        std::cout << (wParam == kOpenDialog ? "DialogBox" : "MessageBox") << " returned " << result
                  << ", timer ticks meanwhile " << g_ticks - before << '\n';
        return 0;
      }
      if (wParam == kShowCityList) {
        ShowWindow(g_cityList, SW_SHOW);
        return 0;
      }
      // The system's own commands, such as moving and closing, must reach the default procedure;
      // closing leads on to WM_DESTROY and ends the loop.
      return DefWindowProc(window, message, wParam, lParam);
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

int RunDemo(int showCommand) {
  RegisterDemoDialog();
  RegisterDemoClass("DialogDemo", MainProcedure);
  const HWND main = CreateWindow("DialogDemo", "Dialog Demo", WS_OVERLAPPEDWINDOW, 20, 20, 560, 420,
                                 HWND(), HMENU(), HINSTANCE(), nullptr);
  // FALSE asks for this window's own copy of the menu, which can be extended without changing
  // other windows.
  const HMENU systemMenu = GetSystemMenu(main, FALSE);
  AppendMenu(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(systemMenu, MF_STRING, kOpenDialog, "&Dialog...");
  AppendMenu(systemMenu, MF_STRING, kOpenMessageBox, "&Message...");
  AppendMenu(systemMenu, MF_STRING, kShowCityList, "C&ity List");
  // Needs the main window, which becomes the popup's owner.
  g_cityList = MakeCityList(main);
  // With no callback the ticks arrive as WM_TIMER in MainProcedure.
  SetTimer(main, 1, 100, nullptr);
  ShowWindow(main, showCommand);
  UpdateWindow(main);

  MSG message;
  // GetMessage returns zero on the quit message, whose wParam is the exit code given to
  // PostQuitMessage, here 0.
  while (GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return message.wParam;
}

}  // namespace

int main(int argc, char** argv) {
  // Flushes after each output operation, so a reader sees every line when it happens, even while a
  // modal loop is still running.
  std::cout.setf(std::ios::unitbuf);
  return automation::RunHeadlessDemo(argc, argv, RunDemo);
}
