// The keyboard's menu mode: Alt or F10 pressed and released alone selects
// the control-menu box of the focus's top-level window (drawn inverted),
// the keys open its system menu or leave, presses that were not alone
// leave the box alone, and a click, another key or the program's
// deactivation end the mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/tests/logging_window.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

using host::InputKind;

constexpr UINT kSetupItem = 150;

class MenuMode : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    RegisterLoggingClass("ModeTest");
    m_window = CreateWindow("ModeTest", "Mode", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200,
                            HWND(), HMENU(), HINSTANCE(), nullptr);
    AppendMenu(GetSystemMenu(m_window, FALSE), MF_STRING, kSetupItem, "&Setup...");
    m_machine.Pump();
    m_plainBox = BoxPixel(m_window);
    Log().clear();
  }

  // A pixel of the control-menu box's grey face, at its bottom left: the
  // box stands in the caption over the client area's left edge.
  std::uint32_t BoxPixel(HWND window) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return m_machine.Pixel(origin.x + 1, origin.y - 3);
  }
  bool BoxSelected(HWND window) { return BoxPixel(window) == (m_plainBox ^ 0xFFFFFFu); }
  bool BoxPlain(HWND window) { return BoxPixel(window) == m_plainBox; }

  void Alone(WORD key) {
    m_machine.Key(InputKind::KeyDown, key);
    m_machine.Key(InputKind::KeyUp, key);
  }
  void HostCharacter(std::uint8_t c) {
    host::InputEvent event;
    event.kind = InputKind::Character;
    event.character = c;
    m_machine.Host().Push(event);
  }
  std::vector<WPARAM> SystemCommands(HWND window) {
    std::vector<WPARAM> commands;
    for (const Received& r : Log()) {
      if (r.window == window && r.message == WM_SYSCOMMAND) commands.push_back(r.wParam);
    }
    return commands;
  }
  std::vector<WPARAM> KeysDown(HWND window) {
    std::vector<WPARAM> keys;
    for (const Received& r : Log()) {
      if (r.window == window && r.message == WM_KEYDOWN) keys.push_back(r.wParam);
    }
    return keys;
  }

  telra_testing::Machine m_machine{{.startMilliseconds = 1000}};
  HWND m_window;
  std::uint32_t m_plainBox = 0;
};

TEST_F(MenuMode, AltOrF10AloneSelectsTheBoxAndEnterSpaceOrDownOpenTheMenu) {
  for (const WORD lone : {VK_MENU, VK_F10}) {
    for (const WORD opener : {VK_RETURN, VK_SPACE, VK_DOWN}) {
      const std::string name = std::to_string(lone) + " then " + std::to_string(opener);
      Log().clear();
      Alone(lone);
      m_machine.Then([&] {
        EXPECT_TRUE(BoxSelected(m_window)) << name;
        EXPECT_FALSE(MenuIsOpen()) << name;
        EXPECT_EQ(GetCapture(), m_window) << name << ": the mode holds the mouse";
        m_machine.Press(opener);
      });
      m_machine.Then([&] {
        EXPECT_TRUE(MenuIsOpen()) << name;
        EXPECT_TRUE(BoxSelected(m_window)) << name << ": the box stays selected under its menu";
        m_machine.Press(VK_END);
        m_machine.Press(VK_RETURN);
      });
      m_machine.Pump();
      ASSERT_TRUE(m_machine.Finished()) << name;
      EXPECT_EQ(SystemCommands(m_window), (std::vector<WPARAM>{SC_KEYMENU, kSetupItem})) << name;
      EXPECT_TRUE(BoxPlain(m_window)) << name;
      EXPECT_FALSE(GetCapture()) << name;
      EXPECT_TRUE(KeysDown(m_window).empty()) << name << ": the mode's keys are its own";
    }
  }
}

TEST_F(MenuMode, EscapeInTheMenuComesBackToTheBoxAndTheSidewaysArrowsKeepIt) {
  Alone(VK_MENU);
  m_machine.Then([&] {
    m_machine.Press(VK_LEFT);
    m_machine.Press(VK_RIGHT);
  });
  m_machine.Then([&] {
    EXPECT_TRUE(BoxSelected(m_window));
    EXPECT_FALSE(MenuIsOpen());
    m_machine.Press(VK_RETURN);
  });
  m_machine.Then([&] {
    m_machine.Press(VK_RIGHT);
    m_machine.Press(VK_LEFT);
  });
  m_machine.Then([&] {
    EXPECT_TRUE(MenuIsOpen()) << "the box is the bar's only item: its menu stays";
    m_machine.Press(VK_ESCAPE);
  });
  m_machine.Then([&] {
    EXPECT_FALSE(MenuIsOpen());
    EXPECT_TRUE(BoxSelected(m_window));
    m_machine.Press(VK_DOWN);
  });
  m_machine.Then([&] {
    EXPECT_TRUE(MenuIsOpen());
    m_machine.Press(VK_ESCAPE);
    m_machine.Press(VK_ESCAPE);
  });
  m_machine.Pump();
  ASSERT_TRUE(m_machine.Finished());
  EXPECT_TRUE(BoxPlain(m_window));
  EXPECT_EQ(SystemCommands(m_window), (std::vector<WPARAM>{SC_KEYMENU}));
  // Out of the mode, keys reach the window again.
  m_machine.Press(VK_RETURN);
  m_machine.Pump();
  EXPECT_EQ(KeysDown(m_window), (std::vector<WPARAM>{VK_RETURN}));
}

TEST_F(MenuMode, KeysThatLeaveTheModeAreTakenByIt) {
  struct Case {
    const char* name;
    WORD key;
    int character;  // the host's character for the press, if any
  };
  const Case cases[] = {
      {"Escape", VK_ESCAPE, -1}, {"Alt", VK_MENU, -1}, {"F10", VK_F10, -1},
      {"a letter", 'X', 'x'},    {"Tab", VK_TAB, -1},  {"F1", VK_F1, -1},
  };
  for (const Case& c : cases) {
    Log().clear();
    Alone(VK_MENU);
    m_machine.Then([&] {
      m_machine.Key(InputKind::KeyDown, c.key);
      if (c.character >= 0) HostCharacter(static_cast<std::uint8_t>(c.character));
      m_machine.Key(InputKind::KeyUp, c.key);
    });
    // A release of Alt or F10 that started the mode again would wait here
    // with no step left, and throw.
    m_machine.Pump();
    ASSERT_TRUE(m_machine.Finished()) << c.name;
    EXPECT_TRUE(BoxPlain(m_window)) << c.name;
    EXPECT_FALSE(GetCapture()) << c.name;
    EXPECT_TRUE(KeysDown(m_window).empty()) << c.name;
    EXPECT_TRUE(MessagesOf(m_window, {WM_CHAR}).empty()) << c.name;
    EXPECT_EQ(SystemCommands(m_window), (std::vector<WPARAM>{SC_KEYMENU})) << c.name;
  }
}

TEST_F(MenuMode, OnlyAPressWithNothingElseInBetweenIsAlone) {
  RECT client;
  GetClientRect(m_window, &client);
  POINT inside{client.right / 2, client.bottom / 2};
  ClientToScreen(m_window, &inside);
  struct Case {
    const char* name;
    std::vector<host::InputEvent> events;
    bool alone;
  };
  const auto key = [](InputKind kind, WORD virtualKey) {
    host::InputEvent event;
    event.kind = kind;
    event.virtualKey = virtualKey;
    return event;
  };
  const auto button = [&inside](InputKind kind) {
    host::InputEvent event;
    event.kind = kind;
    event.x = inside.x;
    event.y = inside.y;
    return event;
  };
  const host::InputEvent altDown = key(InputKind::KeyDown, VK_MENU);
  const host::InputEvent altUp = key(InputKind::KeyUp, VK_MENU);
  host::InputEvent keysTaken;
  keysTaken.kind = InputKind::KeysTaken;
  const Case cases[] = {
      {"Alt held, its key repeating", {altDown, altDown, altDown, altUp}, true},
      {"Alt+X", {altDown, key(InputKind::KeyDown, 'X'), key(InputKind::KeyUp, 'X'), altUp}, false},
      {"a click with Alt held",
       {altDown, button(InputKind::ButtonDown), button(InputKind::ButtonUp), altUp},
       false},
      {"Shift pressed under Alt",
       {altDown, key(InputKind::KeyDown, VK_SHIFT), key(InputKind::KeyUp, VK_SHIFT), altUp},
       false},
      {"F10 with Alt held",
       {altDown, key(InputKind::KeyDown, VK_F10), key(InputKind::KeyUp, VK_F10), altUp},
       false},
      {"Alt whose combination the window manager took", {altDown, keysTaken, altUp}, false},
      {"Ctrl+F10",
       {key(InputKind::KeyDown, VK_F10), key(InputKind::KeyDown, VK_CONTROL),
        key(InputKind::KeyUp, VK_CONTROL), key(InputKind::KeyUp, VK_F10)},
       false},
  };
  for (const Case& c : cases) {
    Log().clear();
    for (const host::InputEvent& event : c.events) m_machine.Host().Push(event);
    if (c.alone) {
      m_machine.Then([&] {
        EXPECT_TRUE(BoxSelected(m_window)) << c.name;
        m_machine.Press(VK_ESCAPE);
      });
    }
    m_machine.Pump();
    ASSERT_TRUE(m_machine.Finished()) << c.name;
    EXPECT_TRUE(BoxPlain(m_window)) << c.name;
    const std::vector<WPARAM> expected =
        c.alone ? std::vector<WPARAM>{SC_KEYMENU} : std::vector<WPARAM>{};
    std::vector<WPARAM> keyMenus;
    for (const Received& r : Log()) {
      if (r.window == m_window && r.message == WM_SYSCOMMAND && r.lParam == 0) {
        keyMenus.push_back(r.wParam);
      }
    }
    EXPECT_EQ(keyMenus, expected) << c.name;
  }
}

TEST_F(MenuMode, AltThatClosesAnOpenMenuStartsNoMode) {
  // Alt+Space opens the menu; Alt pressed there closes it, and its release
  // belongs to that press.
  m_machine.Key(InputKind::KeyDown, VK_MENU);
  m_machine.Press(VK_SPACE);
  m_machine.Key(InputKind::KeyUp, VK_MENU);
  m_machine.Then([&] {
    EXPECT_TRUE(MenuIsOpen());
    EXPECT_TRUE(BoxSelected(m_window)) << "the box is selected under any open system menu";
    Alone(VK_MENU);
  });
  m_machine.Pump();
  ASSERT_TRUE(m_machine.Finished());
  EXPECT_FALSE(MenuIsOpen());
  EXPECT_TRUE(BoxPlain(m_window));
}

TEST_F(MenuMode, AClickEndsTheModeAndGoesWhereItWasAimed) {
  POINT inClient{40, 30};
  ClientToScreen(m_window, &inClient);
  Alone(VK_MENU);
  m_machine.Then([&] { m_machine.Click(inClient.x, inClient.y); });
  m_machine.Pump();
  ASSERT_TRUE(m_machine.Finished());
  EXPECT_TRUE(BoxPlain(m_window));
  EXPECT_EQ(MessagesOf(m_window, {WM_LBUTTONDOWN, WM_LBUTTONUP}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  for (const Received& r : Log()) {
    if (r.message == WM_LBUTTONDOWN) {
      EXPECT_EQ(LOWORD(static_cast<DWORD>(r.lParam)), 40);
      EXPECT_EQ(HIWORD(static_cast<DWORD>(r.lParam)), 30);
    }
  }
  // A click on the box itself drops its menu, as it does outside the mode.
  Log().clear();
  POINT box{0, 0};
  ClientToScreen(m_window, &box);
  Alone(VK_MENU);
  m_machine.Then([&] { m_machine.Click(box.x + 5, box.y - 8); });
  m_machine.Then([&] {
    EXPECT_TRUE(MenuIsOpen());
    m_machine.Press(VK_ESCAPE);
  });
  m_machine.Pump();
  ASSERT_TRUE(m_machine.Finished());
  EXPECT_EQ(SystemCommands(m_window), (std::vector<WPARAM>{SC_KEYMENU, SC_MOUSEMENU}));
  EXPECT_TRUE(BoxPlain(m_window));
}

TEST_F(MenuMode, TimersRunInTheModeAndLeavingTheProgramEndsIt) {
  SetTimer(m_window, 1, 10, nullptr);
  Alone(VK_MENU);
  m_machine.Wait(35);
  host::InputEvent left;
  left.kind = InputKind::Deactivated;
  m_machine.Send(left);
  m_machine.Pump();
  ASSERT_TRUE(m_machine.Finished());
  EXPECT_EQ(MessagesOf(m_window, {WM_TIMER}).size(), 3u);
  EXPECT_TRUE(BoxPlain(m_window));
  EXPECT_FALSE(GetCapture());
}

TEST_F(MenuMode, TheModeIsTheTopLevelWindowsOfTheFocus) {
  // A dialog-like owned window with a button that has the focus.
  const HWND box = CreateWindow("ModeTest", "Box", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                100, 100, 200, 120, m_window, HMENU(), HINSTANCE(), nullptr);
  const HWND button = CreateWindow("BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10,
                                   80, 24, box, HMENU(), HINSTANCE(), nullptr);
  SetFocus(button);
  m_machine.Pump();
  const std::uint32_t plainInBox = BoxPixel(box);
  Log().clear();
  Alone(VK_MENU);
  m_machine.Then([&] {
    EXPECT_EQ(BoxPixel(box), plainInBox ^ 0xFFFFFFu);
    EXPECT_TRUE(BoxPlain(m_window));
    m_machine.Press(VK_RETURN);
  });
  // Its menu is Move, Close, Switch To: Close by its letter.
  m_machine.Then([&] { m_machine.Press('C'); });
  m_machine.Pump();
  ASSERT_TRUE(m_machine.Finished());
  EXPECT_FALSE(IsWindow(box));
  // A window without a system menu has no mode: its keys stay its own.
  const HWND bare = CreateWindow("ModeTest", "Bare", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100,
                                 200, 120, m_window, HMENU(), HINSTANCE(), nullptr);
  SetFocus(bare);
  m_machine.Pump();
  Log().clear();
  Alone(VK_MENU);
  m_machine.Press(VK_RETURN);
  m_machine.Pump();
  ASSERT_TRUE(m_machine.Finished());
  EXPECT_FALSE(GetCapture());
  EXPECT_EQ(KeysDown(bare), (std::vector<WPARAM>{VK_RETURN}));
  EXPECT_TRUE(SystemCommands(bare).empty());
}

}  // namespace
}  // namespace user::testing
