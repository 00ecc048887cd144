// The one screen without backing stores: windows clip each other and their
// children, what is drawn outside painting stays until something covers
// it, and a window moved or hidden exposes what lay under it, which is
// repainted (client areas through WM_PAINT, the desktop at once).
#include <gtest/gtest.h>

#include "platform/user/tests/logging_window.h"
#include "testing/machine.h"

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
    m_back = Make("WhitePaint", 10, 10);
    m_front = Make("GreyPaint", 100, 50);
    m_machine.Pump();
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

  telra_testing::Machine m_machine{{.startMilliseconds = 1000}};
  HWND m_back;
  HWND m_front;
};

TEST_F(Painting, WindowsClipEachOtherInZOrder) {
  EXPECT_EQ(m_machine.Pixel(50, 100), kWhite);
  EXPECT_EQ(m_machine.Pixel(150, 100), kGrey);
  EXPECT_EQ(m_machine.Pixel(500, 400), kDesktop);
  FillClient(m_back, BLACK_BRUSH);
  EXPECT_EQ(m_machine.Pixel(50, 100), kBlack);
  EXPECT_EQ(m_machine.Pixel(150, 100), kGrey);  // the front window covers it
}

TEST_F(Painting, MovingAWindowAwayExposesAndRepaintsWhatWasUnder) {
  FillClient(m_back, BLACK_BRUSH);  // a label drawn outside painting
  Log().clear();
  SetWindowPos(m_front, HWND(), 330, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The desktop is repainted at once; the client area waits for WM_PAINT.
  EXPECT_EQ(m_machine.Pixel(350, 100), kDesktop);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(m_back, &update, FALSE));
  EXPECT_EQ(update, (RECT{90, 40, 300, 200}));
  m_machine.Pump();
  EXPECT_EQ(Paints(m_back), 1u);
  EXPECT_EQ(m_machine.Pixel(150, 100), kWhite);  // exposed: painted again
  EXPECT_EQ(m_machine.Pixel(50, 100), kBlack);   // never covered: kept
  EXPECT_EQ(m_machine.Pixel(340, 270), kGrey);
}

TEST_F(Painting, AMovedWindowTakesWhatWasDrawnOnItAlong) {
  ShowWindow(m_front, SW_HIDE);
  m_machine.Pump();
  FillClient(m_back, BLACK_BRUSH);  // drawn outside painting: no paint would bring it back
  Log().clear();
  SetWindowPos(m_back, HWND(), 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(m_machine.Pixel(250, 200), kBlack);
  EXPECT_EQ(m_machine.Pixel(50, 50), kDesktop);
  m_machine.Pump();
  EXPECT_EQ(Paints(m_back), 0u);
  EXPECT_EQ(m_machine.Pixel(250, 200), kBlack);
  // What was covered or off the screen before the move has nothing to carry: it is painted.
  ShowWindow(m_front, SW_SHOWNA);
  SetWindowPos(m_front, HWND_TOP, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  m_machine.Pump();
  Log().clear();
  SetWindowPos(m_front, HWND(), 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_machine.Pump();
  EXPECT_EQ(Paints(m_back), 1u);
  EXPECT_EQ(Paints(m_front), 1u);
  EXPECT_EQ(m_machine.Pixel(450, 320), kWhite);
  EXPECT_EQ(m_machine.Pixel(250, 200), kGrey);
  EXPECT_EQ(m_machine.Pixel(300, 200), kGrey);
}

TEST_F(Painting, HidingAndDestroyingExposeToo) {
  ShowWindow(m_front, SW_HIDE);
  EXPECT_EQ(m_machine.Pixel(350, 240), kDesktop);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(150, 100), kWhite);
  // Hiding the active window activated the other, which rose above it.
  ShowWindow(m_front, SW_SHOWNA);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(150, 100), kWhite);
  EXPECT_EQ(m_machine.Pixel(350, 240), kGrey);
  DestroyWindow(m_back);
  EXPECT_EQ(m_machine.Pixel(50, 100), kDesktop);
}

TEST_F(Painting, AnUpdateRegionKeptByAHiddenWindowIsPaintedOnceItShows) {
  // A style change shows the window without exposing it: only the update
  // region it kept while hidden asks for WM_PAINT.
  const HWND child = CreateWindow("GreyPaint", "", WS_CHILD, 20, 20, 50, 50, m_back, HMENU(1),
                                  HINSTANCE(), nullptr);
  InvalidateRect(child, nullptr, TRUE);
  m_machine.Pump();
  MSG message;
  EXPECT_FALSE(PeekMessage(&message, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
  SetWindowLong(child, GWL_STYLE, static_cast<LONG>(GetWindowLong(child, GWL_STYLE) | WS_VISIBLE));
  ASSERT_TRUE(PeekMessage(&message, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
  EXPECT_EQ(message.hwnd, child);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(10 + 30, 10 + 30), kGrey);
  EXPECT_FALSE(PeekMessage(&message, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(Painting, ChildrenClipToTheirParentsClientArea) {
  const HWND child = CreateWindow("GreyPaint", "", WS_CHILD | WS_VISIBLE, -20, -20, 100, 100,
                                  m_back, HMENU(1), HINSTANCE(), nullptr);
  m_machine.Pump();
  FillClient(child, BLACK_BRUSH);
  EXPECT_EQ(m_machine.Pixel(10 + 40, 10 + 40), kBlack);
  EXPECT_EQ(m_machine.Pixel(5, 5), kDesktop);  // outside the parent: untouched
  POINT origin{0, 0};
  ClientToScreen(child, &origin);
  EXPECT_EQ(origin.x, -10);
  EXPECT_EQ(origin.y, -10);
}

TEST_F(Painting, AChildThatGoesLeavesItsAreaToTheParent) {
  const HWND child = CreateWindow("GreyPaint", "", WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, m_back,
                                  HMENU(1), HINSTANCE(), nullptr);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(40, 40), kGrey);
  MoveWindow(child, 100, 20, 50, 50, TRUE);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(40, 40), kWhite);
  EXPECT_EQ(m_machine.Pixel(120, 40), kGrey);
  DestroyWindow(child);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(120, 40), kWhite);
}

TEST_F(Painting, HeldDCsFollowTheirWindow) {
  const HDC dc = GetDC(m_back);
  SetWindowPos(m_back, HWND(), 200, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_machine.Pump();
  const RECT corner{0, 0, 10, 10};
  FillRect(dc, &corner, HBRUSH(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(m_machine.Pixel(205, 255), kBlack);
  EXPECT_EQ(m_machine.Pixel(15, 15), kDesktop);
  EXPECT_EQ(ReleaseDC(m_back, dc), 1);
  EXPECT_EQ(ReleaseDC(m_back, dc), 0);
}

TEST_F(Painting, BeginPaintErasesWithTheClassBrushWhenAsked) {
  FillClient(m_back, BLACK_BRUSH);
  const RECT part{0, 0, 20, 20};
  InvalidateRect(m_back, &part, FALSE);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(15, 15), kBlack);  // no erase asked
  InvalidateRect(m_back, &part, TRUE);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(15, 15), kWhite);
  EXPECT_EQ(m_machine.Pixel(35, 35), kBlack);  // outside the update region
  EXPECT_FALSE(GetUpdateRect(m_back, nullptr, FALSE));
}

TEST_F(Painting, TopmostWindowsStayAboveTheRest) {
  SetWindowPos(m_back, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(150, 100), kWhite);
  SetActiveWindow(m_front);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(150, 100), kWhite);  // activation does not lift it over a topmost one
  EXPECT_TRUE(GetWindowLong(m_back, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(m_back, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetActiveWindow(m_front);
  m_machine.Pump();
  EXPECT_EQ(m_machine.Pixel(150, 100), kGrey);
  EXPECT_FALSE(GetWindowLong(m_back, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// A new caption text redraws the caption's bar, as Windows does, and
// leaves the rest of the frame as it is.
TEST_F(Painting, ANewCaptionRedrawsTheCaptionBarOnly) {
  const HWND window = CreateWindow("WhitePaint", "Old", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 300,
                                   300, 150, HWND(), HMENU(), HINSTANCE(), nullptr);
  m_machine.Pump();
  const HDC dc = GetWindowDC(window);
  const RECT border{1, 1, 3, 3};
  const RECT inBar{220, 8, 240, 12};
  FillRect(dc, &border, HBRUSH(GetStockObject(BLACK_BRUSH)));
  FillRect(dc, &inBar, HBRUSH(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(window, dc);
  ASSERT_EQ(m_machine.Pixel(20 + 230, 300 + 10), kBlack);
  const std::uint32_t barColour = m_machine.Pixel(20 + 60, 300 + 6);
  SetWindowText(window, "New");
  EXPECT_EQ(m_machine.Pixel(20 + 230, 300 + 10), barColour);
  EXPECT_EQ(m_machine.Pixel(20 + 2, 300 + 2), kBlack);
}

}  // namespace
}  // namespace user::testing
