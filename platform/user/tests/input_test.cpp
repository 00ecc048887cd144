// Mouse and keyboard input: double-clicks by class style, time and
// distance, button flags, capture, activation by a click, clicks on a
// window disabled by its modal popup, and accelerator translation.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/user/resources.h"
#include "platform/user/tests/logging_window.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

using host::InputKind;

// Each test queues host input on the machine, lets a pump turn it into messages, and then reads
// what the logging windows wrote to the shared log. The machine is a member, so it is built anew
// for each test and stands before SetUp registers the classes. Queued input reaches no window
// until a pump or a message loop runs, so a test clears the log after pumping away the creation
// messages and before its own input.
class Input : public ::testing::Test {
 protected:
  // The log outlives a single test, so entries left by an earlier one are dropped here. The two
  // classes differ only in CS_DBLCLKS.
  void SetUp() override {
    Log().clear();
    RegisterLoggingClass("Plain");
    RegisterLoggingClass("Doubles", CS_DBLCLKS);
  }
  // Every window is 200 x 150 with its top at 10, so x alone decides what a click hits: x 10
  // covers columns 10 to 209, and x 300 covers 300 to 499.
  HWND Make(const char* className, int x, HWND owner = HWND(), DWORD style = WS_OVERLAPPEDWINDOW) {
    return CreateWindow(className, className, style | WS_VISIBLE, x, 10, 200, 150, owner, HMENU(),
                        HINSTANCE(), nullptr);
  }
  // Keeps the order of arrival, so a double-click shows as the third entry of four.
  std::vector<UINT> Buttons(HWND window) {
    return MessagesOf(window, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK});
  }
  // A character as a host with a keyboard layout of its own sends it.
  void HostCharacter(std::uint8_t c) {
    host::InputEvent event;
    event.kind = InputKind::Character;
    event.character = c;
    m_machine.Host().Push(event);
  }
  // Only WM_CHAR counts; a character typed with Alt held arrives as WM_SYSCHAR and is left out.
  static std::vector<WPARAM> Typed(HWND window) {
    std::vector<WPARAM> typed;
    for (const Received& r : Log()) {
      if (r.window == window && r.message == WM_CHAR) typed.push_back(r.wParam);
    }
    return typed;
  }
  telra_testing::Machine m_machine{{.startMilliseconds = 1000}};
};

TEST_F(Input, DoubleClicksOnlyForClassesThatAskForThem) {
  const HWND plain = Make("Plain", 10);
  const HWND doubles = Make("Doubles", 300);
  m_machine.Pump();
  Log().clear();
  // The clock is not advanced between the clicks, so time never rules out a double-click here. The
  // first pair falls in the plain window and the second in the other, which leaves the class style
  // as the only difference.
  m_machine.Click(100, 100);
  m_machine.Click(100, 100);
  m_machine.Click(400, 100);
  m_machine.Click(401, 101);  // within the 4 x 4 rectangle
  m_machine.Pump();
  EXPECT_EQ(Buttons(plain),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(Buttons(doubles),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(Input, DoubleClickNeedsTheTimeAndThePlace) {
  const HWND doubles = Make("Doubles", 10);
  m_machine.Pump();
  struct Case {
    int dx;
    std::uint32_t pause;
    bool isDouble;
  };
  // Each case varies one limit and keeps the other at zero. A pause of 452 ms still doubles and
  // 453 does not; a shift of 2 pixels stays inside a 4 pixel wide rectangle centred on the first
  // click, and 3 falls outside.
  for (const Case& c :
       {Case{0, 452, true}, Case{0, 453, false}, Case{2, 0, true}, Case{3, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " pause " << c.pause);
    Log().clear();
    m_machine.Click(100, 100);
    m_machine.Pump();
    m_machine.Host().ManualClock().Advance(c.pause);
    m_machine.Click(100 + c.dx, 100);
    m_machine.Pump();
    const auto buttons = Buttons(doubles);
    // Two clicks give four button messages whether or not they double, so entry 2 is always the
    // second press. The assertion guards the index below.
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[2] == WM_LBUTTONDBLCLK, c.isDouble);
    // Moves well past the double-click time, so that the first click of the next case cannot pair
    // with the last one of this case.
    m_machine.Host().ManualClock().Advance(1000);
  }
}

TEST_F(Input, MouseMessagesCarryButtonsKeysAndClientPoints) {
  const HWND window = Make("Plain", 10);
  m_machine.Pump();
  Log().clear();
  m_machine.Key(InputKind::KeyDown, VK_SHIFT);
  m_machine.Mouse(InputKind::MouseMove, 60, 80);
  m_machine.Mouse(InputKind::ButtonDown, 60, 80);
  m_machine.Mouse(InputKind::MouseMove, 70, 90);
  m_machine.Mouse(InputKind::ButtonUp, 70, 90);
  m_machine.Pump();
  std::vector<std::pair<UINT, WPARAM>> seen;
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  for (const Received& r : Log()) {
    // The range takes in WM_MOUSEMOVE, WM_LBUTTONDOWN and WM_LBUTTONUP, which have consecutive
    // values.
    if (r.window == window && r.message >= WM_MOUSEMOVE && r.message <= WM_LBUTTONUP) {
      seen.emplace_back(r.message, r.wParam);
      if (r.message == WM_LBUTTONUP) {
        // The point in lParam is relative to the client area, so the screen position of the
        // release, 70, 90, is reduced by the client origin.
        EXPECT_EQ(LOWORD(static_cast<DWORD>(r.lParam)), 70 - origin.x);
        EXPECT_EQ(HIWORD(static_cast<DWORD>(r.lParam)), 90 - origin.y);
      }
    }
  }
  // The flags give the state after the event: the press already carries MK_LBUTTON and the release
  // no longer does.
  const std::vector<std::pair<UINT, WPARAM>> expected{{WM_MOUSEMOVE, MK_SHIFT},
                                                      {WM_LBUTTONDOWN, MK_SHIFT | MK_LBUTTON},
                                                      {WM_MOUSEMOVE, MK_SHIFT | MK_LBUTTON},
                                                      {WM_LBUTTONUP, MK_SHIFT}};
  EXPECT_EQ(seen, expected);
  // Shift is never released in this test, and a key that is down sets the sign bit of its state.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
}

TEST_F(Input, CaptureTakesTheMouseWhereverItGoes) {
  const HWND left = Make("Plain", 10);
  const HWND right = Make("Plain", 300);
  m_machine.Pump();
  SetCapture(left);
  Log().clear();
  // This point lies over the right window, so only the capture can send the move to the left one.
  m_machine.Mouse(InputKind::MouseMove, 400, 100);
  m_machine.Pump();
  EXPECT_EQ(MessagesOf(left, {WM_MOUSEMOVE}).size(), 1u);
  EXPECT_TRUE(MessagesOf(right, {WM_MOUSEMOVE}).empty());
  ReleaseCapture();
  m_machine.Mouse(InputKind::MouseMove, 401, 100);
  m_machine.Pump();
  EXPECT_EQ(MessagesOf(right, {WM_MOUSEMOVE}).size(), 1u);
}

TEST_F(Input, ClickActivatesAndRaises) {
  const HWND back = Make("Plain", 10);
  const HWND front = Make("Plain", 100);
  m_machine.Pump();
  EXPECT_EQ(GetActiveWindow(), front);
  Log().clear();
  m_machine.Click(50, 100);  // only the back window is there
  m_machine.Pump();
  EXPECT_EQ(GetActiveWindow(), back);
  // The first child of the desktop is the top of the Z order, which shows that the window was
  // raised as well as activated.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), back);
  EXPECT_EQ(GetFocus(), back);
  // Activation must be complete before the window sees the press that caused it.
  const auto activation =
      MessagesOf(back, {WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN});
  EXPECT_EQ(activation,
            (std::vector<UINT>{WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}));
}

TEST_F(Input, ClickOnADisabledOwnerActivatesItsPopup) {
  const HWND owner = Make("Plain", 10);
  const HWND dialog = Make("Plain", 400, owner, WS_POPUP | WS_CAPTION);
  EnableWindow(owner, FALSE);
  // The dialog, created last, would otherwise be active already and the final check would prove
  // nothing about the click.
  SetActiveWindow(owner);
  m_machine.Pump();
  Log().clear();
  m_machine.Click(50, 100);
  m_machine.Pump();
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_TRUE(Buttons(owner).empty());
}

// The host hears every shape change: the desktop's arrow before anything
// moves, the class cursor over the client area, the sizing shapes over the
// border only, and the desktop's arrow again once the pointer leaves by it.
TEST_F(Input, PointerShapesReachTheHost) {
  // A reference, so shapes reported later show up in it. The assertion also makes sure that back()
  // below has an entry to return.
  const auto& shapes = m_machine.Host().CursorShapes();
  ASSERT_EQ(shapes, std::vector<std::string>{"arrow"}) << "told at start-up";
  Make("Plain", 10);  // 10, 10 .. 210, 160
  m_machine.Pump();
  struct Case {
    int x;
    int y;
    const char* shape;
  };
  // The right and bottom edges are exclusive, so the last column is 209 and the last row 159.
  // Opposite corners share a diagonal: 10, 10 and 209, 159 give one shape, 209, 10 the other.
  for (const Case& c :
       {Case{100, 100, "arrow"}, Case{209, 100, "sizewe"}, Case{209, 159, "sizenwse"},
        Case{100, 159, "sizens"}, Case{10, 10, "sizenwse"}, Case{209, 10, "sizenesw"},
        Case{300, 300, "arrow"}}) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    m_machine.Mouse(InputKind::MouseMove, c.x, c.y);
    m_machine.Pump();
    EXPECT_EQ(shapes.back(), c.shape);
  }
}

TEST_F(Input, KeysGoToTheFocusAndTranslateToCharacters) {
  const HWND window = Make("Plain", 10);
  m_machine.Pump();
  Log().clear();
  m_machine.Press('A');
  m_machine.Key(InputKind::KeyDown, VK_SHIFT);
  m_machine.Press('B');
  m_machine.Key(InputKind::KeyUp, VK_SHIFT);
  m_machine.Key(InputKind::KeyDown, VK_MENU);
  m_machine.Press('X');
  m_machine.Key(InputKind::KeyUp, VK_MENU);
  m_machine.Pump();
  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const Received& r : Log()) {
    if (r.window == window &&
        (r.message == WM_CHAR || r.message == WM_SYSCHAR || r.message == WM_SYSKEYDOWN)) {
      seen.emplace_back(r.message, r.wParam);
    }
  }
  // Shift decides the case of the letter, and with Alt held both the key and its character take
  // the system form of their messages. Plain WM_KEYDOWN is not collected, so A and B appear only
  // as characters.
  const std::vector<std::pair<UINT, WPARAM>> expected{{WM_CHAR, 'a'},
                                                      {WM_CHAR, 'B'},
                                                      {WM_SYSKEYDOWN, VK_MENU},
                                                      {WM_SYSKEYDOWN, 'X'},
                                                      {WM_SYSCHAR, 'x'}};
  EXPECT_EQ(seen, expected);
}

TEST_F(Input, CharactersTheHostSendsWinOverTheGuessedOnes) {
  const HWND window = Make("Plain", 10);
  m_machine.Pump();
  Log().clear();
  // The first key: made by TranslateMessage and sent by the host, delivered once.
  m_machine.Key(InputKind::KeyDown, 'A');
  // Pumping here lets the guessed 'a' be made before the host's own 'a' arrives. The later copy
  // must then be swallowed, or the window would read "aa".
  m_machine.Pump();
  HostCharacter('a');
  m_machine.Key(InputKind::KeyUp, 'A');
  // From then on the host's layout decides: its key Z types a y.
  m_machine.Key(InputKind::KeyDown, 'Z');
  // No pump comes between the key and its character this time, so both are waiting together and
  // the guessed 'z' must give way to the 'y'.
  HostCharacter('y');
  m_machine.Key(InputKind::KeyUp, 'Z');
  m_machine.Pump();
  EXPECT_EQ(Typed(window), (std::vector<WPARAM>{'a', 'y'}));
}

// A menu item chosen by its letter takes the host's character of that
// press too, though it comes after the menu has closed: it is not typed
// into the window that has the focus next.
TEST_F(Input, TheCharacterOfAMenuMnemonicIsNotTypedAfterTheMenu) {
  const HWND window = Make("Plain", 10);
  m_machine.Pump();
  Log().clear();
  // Alt+Space opens the system menu. All the keys are queued before the one pump, because the menu
  // runs its own loop and takes its input from what is already waiting.
  m_machine.Key(InputKind::KeyDown, VK_MENU);
  m_machine.Key(InputKind::KeyDown, VK_SPACE);
  HostCharacter(' ');
  m_machine.Key(InputKind::KeyUp, VK_SPACE);
  m_machine.Key(InputKind::KeyUp, VK_MENU);
  // Mi&nimize, then a letter typed afterwards.
  m_machine.Key(InputKind::KeyDown, 'N');
  HostCharacter('n');
  m_machine.Key(InputKind::KeyUp, 'N');
  m_machine.Key(InputKind::KeyDown, 'Q');
  HostCharacter('q');
  m_machine.Key(InputKind::KeyUp, 'Q');
  m_machine.Pump();
  EXPECT_TRUE(IsIconic(window));
  // Neither the space that opened the menu nor the 'n' that chose the item may appear, while the
  // 'q' shows that later typing is not swallowed with them.
  EXPECT_EQ(Typed(window), (std::vector<WPARAM>{'q'}));
}

TEST_F(Input, AcceleratorsBecomeCommandsOrSystemCommands) {
  const HWND window = Make("Plain", 10);
  RegisterAccelerators("TestKeys",
                       {ACCEL{FVIRTKEY, VK_F1, 300}, ACCEL{FVIRTKEY | FALT, 'O', 100},
                        ACCEL{FVIRTKEY | FCONTROL, 'M', static_cast<WORD>(SC_MINIMIZE)}});
  // The name differs in case from the registered one, so the lookup has to ignore case.
  const HACCEL table = LoadAccelerators(HINSTANCE(), "testkeys");
  ASSERT_TRUE(table);
  m_machine.Pump();
  Log().clear();
  struct Case {
    std::vector<WORD> held;
    WORD key;
    UINT message;  // WM_NULL: not an accelerator
    WPARAM command;
  };
  // Modifiers must match exactly: F1 with Shift held is refused because its entry lacks FSHIFT,
  // and O without Alt because its entry has FALT. The command that minimizes the window comes
  // last, so the other cases run on a normal window.
  const std::vector<Case> cases{{{}, VK_F1, WM_COMMAND, 300},
                                {{VK_SHIFT}, VK_F1, WM_NULL, 0},
                                {{VK_MENU}, 'O', WM_COMMAND, 100},
                                {{}, 'O', WM_NULL, 0},
                                {{VK_CONTROL}, 'M', WM_SYSCOMMAND, SC_MINIMIZE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    for (const WORD key : c.held) m_machine.Key(InputKind::KeyDown, key);
    m_machine.Key(InputKind::KeyDown, c.key);
    MSG message;
    int translated = 0;
    // The loop stands in for the machine's pump, so that the key message can be handed to
    // TranslateAccelerator before anything is dispatched. Key-down messages of the held modifiers
    // are removed and go no further.
    while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
      if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (message.wParam == c.key) {
          // With the log emptied just before the call, a command found after it must have been
          // sent during the call; one merely posted would not be there yet.
          Log().clear();
          translated = TranslateAccelerator(window, table, &message);
          const auto command = std::find_if(Log().begin(), Log().end(), [](const Received& r) {
            return r.message == WM_COMMAND || r.message == WM_SYSCOMMAND;
          });
          if (c.message != WM_NULL) {
            ASSERT_NE(command, Log().end());
            EXPECT_EQ(command->message, c.message);
            EXPECT_EQ(command->wParam, c.command);
            // A high word of 1 marks a command as coming from an accelerator; a menu choice has 0
            // there.
            EXPECT_EQ(HIWORD(static_cast<DWORD>(command->lParam)), 1);
          }
        }
      } else {
        DispatchMessage(&message);
      }
    }
    // Also fails for an expected accelerator whose key message never turned up, since the result
    // then stays 0.
    EXPECT_EQ(translated != 0, c.message != WM_NULL);
    // Releases everything, so that no modifier is still held when the next case starts.
    m_machine.Key(InputKind::KeyUp, c.key);
    for (const WORD key : c.held) m_machine.Key(InputKind::KeyUp, key);
    m_machine.Pump();
  }
  // The SC_MINIMIZE of the last case was carried out by the window and not just logged.
  EXPECT_TRUE(IsIconic(window));
}

}  // namespace
}  // namespace user::testing
