// The one screen without backing stores: windows clip each other and their
// children, what is drawn outside painting stays until something covers
// it, and a window moved or hidden exposes what lay under it, which is
// repainted (client areas through WM_PAINT, the desktop at once).
#include <gtest/gtest.h>

#include "platform/user/tests/user_test_machine.h"

namespace user::testing {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0xC0C0C0;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kDesktop = 0x808000;

class Painting : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    RegisterLoggingClass("WhitePaint", 0, COLOR_WINDOW);
    RegisterLoggingClass("GreyPaint", 0, COLOR_BTNFACE);
    back = Make("WhitePaint", 10, 10);
    front = Make("GreyPaint", 100, 50);
    machine.Pump();
  }
  HWND Make(const char* className, int x, int y) {
    return CreateWindow(className, className, WS_POPUP | WS_VISIBLE, x, y, 300, 200, HWND(),
                        HMENU(), HINSTANCE(), nullptr);
  }
  void FillClient(HWND window, int color) {
    const HDC dc = GetDC(window);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, HBRUSH(GetStockObject(color)));
    ReleaseDC(window, dc);
  }
  std::size_t Paints(HWND window) { return MessagesOf(window, {WM_PAINT}).size(); }

  UserMachine machine;
  HWND back;
  HWND front;
};

TEST_F(Painting, WindowsClipEachOtherInZOrder) {
  EXPECT_EQ(machine.Pixel(50, 100), kWhite);
  EXPECT_EQ(machine.Pixel(150, 100), kGrey);
  EXPECT_EQ(machine.Pixel(500, 400), kDesktop);
  FillClient(back, BLACK_BRUSH);
  EXPECT_EQ(machine.Pixel(50, 100), kBlack);
  EXPECT_EQ(machine.Pixel(150, 100), kGrey);  // the front window covers it
}

TEST_F(Painting, MovingAWindowAwayExposesAndRepaintsWhatWasUnder) {
  FillClient(back, BLACK_BRUSH);  // a label drawn outside painting
  Log().clear();
  SetWindowPos(front, HWND(), 330, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The desktop is repainted at once; the client area waits for WM_PAINT.
  EXPECT_EQ(machine.Pixel(350, 100), kDesktop);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(back, &update, FALSE));
  EXPECT_EQ(update, (RECT{90, 40, 300, 200}));
  machine.Pump();
  EXPECT_EQ(Paints(back), 1u);
  EXPECT_EQ(machine.Pixel(150, 100), kWhite);  // exposed: painted again
  EXPECT_EQ(machine.Pixel(50, 100), kBlack);   // never covered: kept
  EXPECT_EQ(machine.Pixel(340, 270), kGrey);
}

TEST_F(Painting, AMovedWindowTakesWhatWasDrawnOnItAlong) {
  ShowWindow(front, SW_HIDE);
  machine.Pump();
  FillClient(back, BLACK_BRUSH);  // drawn outside painting: no paint would bring it back
  Log().clear();
  SetWindowPos(back, HWND(), 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(machine.Pixel(250, 200), kBlack);
  EXPECT_EQ(machine.Pixel(50, 50), kDesktop);
  machine.Pump();
  EXPECT_EQ(Paints(back), 0u);
  EXPECT_EQ(machine.Pixel(250, 200), kBlack);
  // What was covered or off the screen before the move has nothing to carry: it is painted.
  ShowWindow(front, SW_SHOWNA);
  SetWindowPos(front, HWND_TOP, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  machine.Pump();
  Log().clear();
  SetWindowPos(front, HWND(), 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  machine.Pump();
  EXPECT_EQ(Paints(back), 1u);
  EXPECT_EQ(Paints(front), 1u);
  EXPECT_EQ(machine.Pixel(450, 320), kWhite);
  EXPECT_EQ(machine.Pixel(250, 200), kGrey);
  EXPECT_EQ(machine.Pixel(300, 200), kGrey);
}

TEST_F(Painting, HidingAndDestroyingExposeToo) {
  ShowWindow(front, SW_HIDE);
  EXPECT_EQ(machine.Pixel(350, 240), kDesktop);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(150, 100), kWhite);
  // Hiding the active window activated the other, which rose above it.
  ShowWindow(front, SW_SHOWNA);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(150, 100), kWhite);
  EXPECT_EQ(machine.Pixel(350, 240), kGrey);
  DestroyWindow(back);
  EXPECT_EQ(machine.Pixel(50, 100), kDesktop);
}

TEST_F(Painting, AnUpdateRegionKeptByAHiddenWindowIsPaintedOnceItShows) {
  // A style change shows the window without exposing it: only the update
  // region it kept while hidden asks for WM_PAINT.
  const HWND child = CreateWindow("GreyPaint", "", WS_CHILD, 20, 20, 50, 50, back, HMENU(1),
                                  HINSTANCE(), nullptr);
  InvalidateRect(child, nullptr, TRUE);
  machine.Pump();
  MSG message;
  EXPECT_FALSE(PeekMessage(&message, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
  SetWindowLong(child, GWL_STYLE, static_cast<LONG>(GetWindowLong(child, GWL_STYLE) | WS_VISIBLE));
  ASSERT_TRUE(PeekMessage(&message, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
  EXPECT_EQ(message.hwnd, child);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(10 + 30, 10 + 30), kGrey);
  EXPECT_FALSE(PeekMessage(&message, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(Painting, ChildrenClipToTheirParentsClientArea) {
  const HWND child = CreateWindow("GreyPaint", "", WS_CHILD | WS_VISIBLE, -20, -20, 100, 100, back,
                                  HMENU(1), HINSTANCE(), nullptr);
  machine.Pump();
  FillClient(child, BLACK_BRUSH);
  EXPECT_EQ(machine.Pixel(10 + 40, 10 + 40), kBlack);
  EXPECT_EQ(machine.Pixel(5, 5), kDesktop);  // outside the parent: untouched
  POINT origin{0, 0};
  ClientToScreen(child, &origin);
  EXPECT_EQ(origin.x, -10);
  EXPECT_EQ(origin.y, -10);
}

TEST_F(Painting, AChildThatGoesLeavesItsAreaToTheParent) {
  const HWND child = CreateWindow("GreyPaint", "", WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, back,
                                  HMENU(1), HINSTANCE(), nullptr);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(40, 40), kGrey);
  MoveWindow(child, 100, 20, 50, 50, TRUE);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(40, 40), kWhite);
  EXPECT_EQ(machine.Pixel(120, 40), kGrey);
  DestroyWindow(child);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(120, 40), kWhite);
}

TEST_F(Painting, HeldDCsFollowTheirWindow) {
  const HDC dc = GetDC(back);
  SetWindowPos(back, HWND(), 200, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  machine.Pump();
  const RECT corner{0, 0, 10, 10};
  FillRect(dc, &corner, HBRUSH(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(machine.Pixel(205, 255), kBlack);
  EXPECT_EQ(machine.Pixel(15, 15), kDesktop);
  EXPECT_EQ(ReleaseDC(back, dc), 1);
  EXPECT_EQ(ReleaseDC(back, dc), 0);
}

TEST_F(Painting, BeginPaintErasesWithTheClassBrushWhenAsked) {
  FillClient(back, BLACK_BRUSH);
  const RECT part{0, 0, 20, 20};
  InvalidateRect(back, &part, FALSE);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(15, 15), kBlack);  // no erase asked
  InvalidateRect(back, &part, TRUE);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(15, 15), kWhite);
  EXPECT_EQ(machine.Pixel(35, 35), kBlack);  // outside the update region
  EXPECT_FALSE(GetUpdateRect(back, nullptr, FALSE));
}

TEST_F(Painting, TopmostWindowsStayAboveTheRest) {
  SetWindowPos(back, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(150, 100), kWhite);
  SetActiveWindow(front);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(150, 100), kWhite);  // activation does not lift it over a topmost one
  EXPECT_TRUE(GetWindowLong(back, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(back, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetActiveWindow(front);
  machine.Pump();
  EXPECT_EQ(machine.Pixel(150, 100), kGrey);
  EXPECT_FALSE(GetWindowLong(back, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

}  // namespace
}  // namespace user::testing
