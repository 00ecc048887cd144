// Moving and sizing by keyboard: the first arrow of each axis picks the
// edge that axis moves (Right, then Down: the bottom-right corner), later
// arrows move the picked edges, Enter keeps and Escape undoes. The pointer
// is put on the window and goes along with the keys, and the mouse goes on
// from where they left it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/user/tests/logging_window.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

TEST(KeyboardMoveSize, ArrowsPickEdgesPerAxisThenMoveThem) {
  struct Case {
    const char* name;
    WPARAM command;
    std::vector<WORD> keys;
    RECT expected;  // the change of each side
  };
  const Case cases[] = {
      {"right edge", SC_SIZE, {VK_RIGHT, VK_RIGHT, VK_RETURN}, {0, 0, 8, 0}},
      {"bottom-right corner",
       SC_SIZE,
       {VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN},
       {0, 0, 8, 16}},
      {"top-left corner", SC_SIZE, {VK_UP, VK_LEFT, VK_LEFT, VK_UP, VK_RETURN}, {-8, -8, 0, 0}},
      {"the picked edge moves both ways", SC_SIZE, {VK_RIGHT, VK_LEFT, VK_RETURN}, {0, 0, -8, 0}},
      {"undone by Escape", SC_SIZE, {VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_ESCAPE}, {}},
      {"a move takes every arrow", SC_MOVE, {VK_RIGHT, VK_DOWN, VK_RETURN}, {8, 8, 8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    telra_testing::Machine machine{{.startMilliseconds = 1000}};
    RegisterLoggingClass("MoveSizeTest");
    constexpr RECT kStart{40, 30, 360, 250};
    const HWND window =
        CreateWindow("MoveSizeTest", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kStart.left,
                     kStart.top, kStart.right - kStart.left, kStart.bottom - kStart.top, HWND(),
                     HMENU(), HINSTANCE(), nullptr);
    machine.Pump();
    for (const WORD key : c.keys) machine.Press(key);
    SendMessage(window, WM_SYSCOMMAND, c.command, 0);
    RECT now;
    GetWindowRect(window, &now);
    EXPECT_EQ(now.left - kStart.left, c.expected.left);
    EXPECT_EQ(now.top - kStart.top, c.expected.top);
    EXPECT_EQ(now.right - kStart.right, c.expected.right);
    EXPECT_EQ(now.bottom - kStart.bottom, c.expected.bottom);
  }
}

constexpr RECT kPlace{40, 30, 360, 250};

HWND MakeFrame() {
  RegisterLoggingClass("MoveSizeTest");
  return CreateWindow("MoveSizeTest", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kPlace.left,
                      kPlace.top, kPlace.right - kPlace.left, kPlace.bottom - kPlace.top, HWND(),
                      HMENU(), HINSTANCE(), nullptr);
}

TEST(KeyboardMoveSize, ThePointerIsPutOnTheWindowAndTheHostIsTold) {
  struct Case {
    const char* name;
    WPARAM command;
    std::vector<WORD> keys;
    std::vector<host::PixelPoint> moves;
  };
  // The caption's middle: 4 pixels of frame, then half the 20 of the caption.
  const Case cases[] = {
      {"move: the caption's middle, then along",
       SC_MOVE,
       {VK_RIGHT, VK_UP, VK_RETURN},
       {{200, 44}, {208, 44}, {208, 36}}},
      {"size: the middle, then the edge, then the corner",
       SC_SIZE,
       {VK_RIGHT, VK_RIGHT, VK_UP, VK_RETURN},
       {{200, 140}, {359, 140}, {367, 140}, {367, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    telra_testing::Machine machine{{.startMilliseconds = 1000}};
    const HWND window = MakeFrame();
    machine.Pump();
    for (const WORD key : c.keys) machine.Press(key);
    SendMessage(window, WM_SYSCOMMAND, c.command, 0);
    EXPECT_EQ(machine.Host().CursorMoves(), c.moves);
  }
}

TEST(KeyboardMoveSize, TheMouseGoesOnFromWhereTheKeysLeftThePointer) {
  telra_testing::Machine machine{{.startMilliseconds = 1000}};
  const HWND window = MakeFrame();
  machine.Pump();
  machine.Press(VK_RIGHT);  // the pointer to (208, 44), the window 8 to the right
  machine.Mouse(host::InputKind::MouseMove, 218, 54);
  machine.Press(VK_RETURN);
  SendMessage(window, WM_SYSCOMMAND, SC_MOVE, 0);
  RECT now;
  GetWindowRect(window, &now);
  EXPECT_EQ(now.left - kPlace.left, 18);
  EXPECT_EQ(now.top - kPlace.top, 10);
}

TEST(KeyboardMoveSize, ThePointerStaysOnTheScreenAndSoDoesTheCaption) {
  telra_testing::Machine machine{{.startMilliseconds = 1000}};
  const HWND window = MakeFrame();
  machine.Pump();
  // Six steps up would take the caption's middle (y 44) to -4.
  for (int i = 0; i < 6; ++i) machine.Press(VK_UP);
  machine.Press(VK_RETURN);
  SendMessage(window, WM_SYSCOMMAND, SC_MOVE, 0);
  POINT pointer;
  GetCursorPos(&pointer);
  EXPECT_EQ(pointer.y, 0);
  RECT now;
  GetWindowRect(window, &now);
  EXPECT_EQ(now.top, kPlace.top - 44);
}

}  // namespace
}  // namespace user::testing
