// The system menu: its standard items greyed to fit the window, the
// program's own items with check marks, and the popup driven by keyboard
// and mouse in its own loop, with timers running behind it.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/tests/logging_window.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

using host::InputKind;

// Queued keys and clicks play against a window with a system menu, and the results are read from
// the message log, the menu's items and the window's state. The fixture makes a fresh machine and
// window for a test; input is queued first and takes effect once Pump runs, including inside the
// menu's own loop. Items turns a menu into strings so that a whole menu can be compared at once. A
// menu handle that is gone counts -1 items and gives an empty list.
std::vector<std::string> Items(HMENU menu) {
  std::vector<std::string> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    char text[64] = {};
    GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    // The separator flag decides before the text does, so a separator reads "-" whatever the
    // buffer holds.
    std::string item = (state & MF_SEPARATOR) != 0 ? "-" : text;
    if ((state & MF_GRAYED) != 0) item += " (grey)";
    if ((state & MF_CHECKED) != 0) item += " (checked)";
    items.push_back(item);
  }
  return items;
}

// The machine is a member, so it is running before SetUp registers the class and makes the window,
// and it goes away after the test body is done.
class SystemMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is static and still holds the messages of earlier tests.
    Log().clear();
    RegisterLoggingClass("MenuTest");
    m_window = CreateWindow("MenuTest", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200,
                            HWND(), HMENU(), HINSTANCE(), nullptr);
    m_machine.Pump();
  }
  // Gives the commands in order of arrival. Opening the menu by keyboard is itself a command, so
  // SC_KEYMENU comes before the chosen item's id.
  std::vector<WPARAM> SystemCommands() {
    std::vector<WPARAM> commands;
    for (const Received& r : Log()) {
      if (r.window == m_window && r.message == WM_SYSCOMMAND) commands.push_back(r.wParam);
    }
    return commands;
  }
  // Space goes down and up while Alt is held; released earlier, Alt would leave a plain Space that
  // opens no menu.
  void AltSpace() {
    m_machine.Key(InputKind::KeyDown, VK_MENU);
    m_machine.Press(VK_SPACE);
    m_machine.Key(InputKind::KeyUp, VK_MENU);
  }
  telra_testing::Machine m_machine{{.startMilliseconds = 1000}};
  HWND m_window;
};

TEST_F(SystemMenu, StandardItemsFollowTheWindowsState) {
  const HMENU menu = GetSystemMenu(m_window, FALSE);
  const std::vector<std::string> normal{"&Restore (grey)", "&Move",     "&Size",
                                        "Mi&nimize",       "Ma&ximize", "-",
                                        "&Close\tAlt+F4",  "-",         "S&witch To...\tCtrl+Esc"};
  EXPECT_EQ(Items(menu), normal);
  // Maximising turns the greying round: Restore becomes available, while Move, Size and Maximize
  // go grey.
  ShowWindow(m_window, SW_SHOWMAXIMIZED);
  const std::vector<std::string> zoomed{"&Restore",
                                        "&Move (grey)",
                                        "&Size (grey)",
                                        "Mi&nimize",
                                        "Ma&ximize (grey)",
                                        "-",
                                        "&Close\tAlt+F4",
                                        "-",
                                        "S&witch To...\tCtrl+Esc"};
  EXPECT_EQ(Items(GetSystemMenu(m_window, FALSE)), zoomed);
  // Without a sizing frame and the minimise and maximise boxes, the nine entries shrink to four:
  // Restore, Size, Minimize, Maximize and one separator are left out.
  const HWND popup = CreateWindow("MenuTest", "Box", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 100,
                                  80, m_window, HMENU(), HINSTANCE(), nullptr);
  EXPECT_EQ(Items(GetSystemMenu(popup, FALSE)),
            (std::vector<std::string>{"&Move", "&Close\tAlt+F4", "-", "S&witch To...\tCtrl+Esc"}));
  // Without WS_SYSMENU there is no system menu to hand out, and the handle is null.
  const HWND bare = CreateWindow("MenuTest", "Bare", WS_POPUP | WS_CAPTION, 0, 0, 100, 80, m_window,
                                 HMENU(), HINSTANCE(), nullptr);
  EXPECT_FALSE(GetSystemMenu(bare, FALSE));
}

TEST_F(SystemMenu, ProgramItemsAndCheckMarks) {
  const HMENU menu = GetSystemMenu(m_window, FALSE);
  ASSERT_EQ(GetSystemMenu(m_window, FALSE), menu);  // the same copy each time
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, 150, "&Setup...");
  AppendMenu(menu, MF_STRING, 220, "&Ticker");
  // CheckMenuItem answers with the state before the call, so the same call gives unchecked first
  // and checked the second time. An unknown id gives -1.
  EXPECT_EQ(CheckMenuItem(menu, 220, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
  EXPECT_EQ(CheckMenuItem(menu, 220, MF_CHECKED), static_cast<int>(MF_CHECKED));
  EXPECT_EQ(CheckMenuItem(menu, 999, MF_CHECKED), -1);
  EXPECT_EQ(GetMenuState(menu, 220, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  // Positions count from 0, so the last of 12 items is at 11.
  EXPECT_EQ(GetMenuItemID(menu, GetMenuItemCount(menu) - 1), 220);
  InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, 140, "&First");
  EXPECT_EQ(GetMenuItemID(menu, 0), 140);
  EXPECT_TRUE(DeleteMenu(menu, 140, MF_BYCOMMAND));
  EXPECT_FALSE(DeleteMenu(menu, 140, MF_BYCOMMAND));
  // Nine standard entries and three appended ones make 12; the inserted item has been deleted
  // again.
  EXPECT_EQ(GetMenuItemCount(menu), 12);
  // TRUE throws the changed copy away. The next call with FALSE makes a new one with the nine
  // standard entries, so the handle has to be fetched again.
  GetSystemMenu(m_window, TRUE);
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(m_window, FALSE)), 9);
  EXPECT_EQ(GetMenuItemCount(menu), -1);  // the old copy is gone
}

TEST_F(SystemMenu, KeyboardChoosesAnItemAndTimersRunMeanwhile) {
  AppendMenu(GetSystemMenu(m_window, FALSE), MF_STRING, 150, "&Setup...");
  SetTimer(m_window, 1, 10, nullptr);
  // Cleared after the setup, so that the checks below see just what the menu session causes.
  Log().clear();
  AltSpace();
  // Down past Restore, Move, Size, Minimize, Maximize, Close, Switch To.
  for (int i = 0; i < 7; ++i) m_machine.Press(VK_DOWN);
  // The menu waits: time passes inside its loop.
  m_machine.Wait(35);
  // Enter is queued as a step behind the wait, so the menu stays open for the full 35
  // milliseconds.
  m_machine.Then([this] { m_machine.Press(VK_RETURN); });
  m_machine.Pump();
  // The program's own item arrives as WM_SYSCOMMAND with its id, 150, in wParam, as the standard
  // items do.
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_KEYMENU, 150}));
  // A 10 millisecond timer fires at 10, 20 and 30 within the 35 that pass.
  EXPECT_EQ(MessagesOf(m_window, {WM_TIMER}).size(), 3u);
  EXPECT_EQ(MessagesOf(m_window, {WM_INITMENU, WM_INITMENUPOPUP}),
            (std::vector<UINT>{WM_INITMENU, WM_INITMENUPOPUP}));
  EXPECT_FALSE(MenuIsOpen());
}

TEST_F(SystemMenu, HomeAndEndGoToTheFirstAndLastItems) {
  AppendMenu(GetSystemMenu(m_window, FALSE), MF_STRING, 150, "&Setup...");
  Log().clear();
  AltSpace();
  // The appended item is last, so End followed by Enter chooses 150.
  m_machine.Press(VK_END);
  m_machine.Press(VK_RETURN);
  AltSpace();
  m_machine.Press(VK_END);
  // Home returns to Restore although it is greyed, and one step down from there is Move.
  m_machine.Press(VK_HOME);
  m_machine.Press(VK_DOWN);
  m_machine.Press(VK_RETURN);  // Move, then Escape leaves the move
  m_machine.Press(VK_ESCAPE);
  m_machine.Pump();
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_KEYMENU, 150, SC_KEYMENU, SC_MOVE}));
}

TEST_F(SystemMenu, EscapeAndGreyedItemsChooseNothing) {
  AltSpace();
  // A greyed item can be selected, but Enter on it sends no command, so the log shows just the
  // opening of the menu.
  m_machine.Press(VK_RETURN);  // Restore is greyed
  m_machine.Press(VK_ESCAPE);
  m_machine.Pump();
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_KEYMENU}));
  AltSpace();
  m_machine.Press('N');  // the mnemonic of Minimize
  m_machine.Pump();
  EXPECT_TRUE(IsIconic(m_window));
}

TEST_F(SystemMenu, MouseOnTheControlBoxOpensItAndADoubleClickCloses) {
  RECT outer;
  GetWindowRect(m_window, &outer);
  // Skips the sizing frame and goes 5 pixels further in, which lands inside the control box at the
  // caption's left end.
  const int boxX = outer.left + GetSystemMetrics(SM_CXFRAME) + 5;
  const int boxY = outer.top + GetSystemMetrics(SM_CYFRAME) + 5;
  m_machine.Click(boxX, boxY);
  // While the menu is up, click its Maximize item.
  m_machine.Then([this] {
    // The menu is a top-level window of its own; the walk finds it by "#32768", the class name the
    // system gives its menu windows.
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      char name[16] = {};
      GetClassName(w, name, sizeof name);
      if (std::string(name) == "#32768") {
        RECT menu;
        GetWindowRect(w, &menu);
        // Takes off a 1-pixel border at top and bottom and two separators of 9 pixels, then shares
        // the rest among the seven text items. A menu 146 pixels high gives (146 - 2 - 18) / 7 =
        // 18.
        const int itemHeight = (menu.bottom - menu.top - 2 - 2 * 9) / 7;
        // Maximize is the fifth item with no separator above it, so its middle lies the border,
        // four items and a half below the top: 1 + 72 + 9 = 82 for items of 18 pixels.
        m_machine.Click(menu.left + 20, menu.top + 1 + itemHeight * 4 + itemHeight / 2);
        return;
      }
    }
    // Fails the test loudly when no menu window turns up, instead of going on without a click.
    throw std::runtime_error("no menu is open");
  });
  m_machine.Pump();
  EXPECT_TRUE(IsZoomed(m_window));
  // The window is maximised now and its corner has moved, so the control box has to be worked out
  // afresh.
  GetWindowRect(m_window, &outer);
  // Two clicks on the same point with no wait between them make the double click; a single one
  // would open the menu, as above.
  m_machine.Click(outer.left + GetSystemMetrics(SM_CXFRAME) + 5,
                  outer.top + GetSystemMetrics(SM_CYFRAME) + 5);
  m_machine.Click(outer.left + GetSystemMetrics(SM_CXFRAME) + 5,
                  outer.top + GetSystemMetrics(SM_CYFRAME) + 5);
  m_machine.Pump();
  EXPECT_FALSE(IsWindow(m_window));
  EXPECT_EQ(LiveWindowCount(), 0u);
}

TEST_F(SystemMenu, AltF4Closes) {
  m_machine.Key(InputKind::KeyDown, VK_MENU);
  m_machine.Press(VK_F4);
  m_machine.Key(InputKind::KeyUp, VK_MENU);
  m_machine.Pump();
  EXPECT_FALSE(IsWindow(m_window));
  // The log keeps the handle's value, so the commands can still be looked up after the window is
  // destroyed. No SC_KEYMENU appears: Alt used with F4 does not open the menu.
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_CLOSE}));
}

}  // namespace
}  // namespace user::testing
