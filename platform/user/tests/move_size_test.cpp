// Moving and sizing by keyboard: the first arrow of each axis picks the
// edge that axis moves (Right, then Down: the bottom-right corner), later
// arrows move the picked edges, Enter keeps and Escape undoes.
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

}  // namespace
}  // namespace user::testing
