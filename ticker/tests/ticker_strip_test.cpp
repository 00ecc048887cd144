// The ticker strip on a stand-in main window: copies side by side past the
// right edge, the cycle of TickerX, steps from any timer, the pause after
// mouse movement, the switch with its check mark, the end of the program
// when no timer can be had, and a text of no width.
#include "ticker/ticker_strip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/user/window_system.h"
#include "testing/program/program_machine_test.h"
#include "ticker/tests/support/strip_window.h"

namespace ticker {

namespace {

using program_test::StripWindow;

class TickerStripTest : public telra_testing::ProgramMachineTest {
 protected:
  void Open(int width, int height = 60) {
    m_window = std::make_unique<StripWindow>(width, height);
    ASSERT_TRUE(m_window->Create());
    Pump();
    gdi::TakeDrawnTexts();
  }

  int ClientWidth() {
    RECT client;
    GetClientRect(m_window->HWnd(), &client);
    return client.right;
  }

  std::int32_t TextWidth(const std::string& text) {
    const HDC dc = GetDC(m_window->HWnd());
    const std::int32_t width =
        LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
    ReleaseDC(m_window->HWnd(), dc);
    return width;
  }

  // A text of exactly `width` pixels in the system font: copies of one
  // character whose width divides it.
  std::string TextOfWidth(std::int32_t width) {
    for (char c = '!'; c <= '~'; ++c) {
      const std::int32_t one = TextWidth(std::string(1, c));
      if (one > 0 && width % one == 0) {
        std::string text(static_cast<std::size_t>(width / one), c);
        if (TextWidth(text) == width) return text;
      }
    }
    ADD_FAILURE() << "no character builds a text of width " << width;
    return {};
  }

  void Step() {
    DrawTickerStep(m_window->HWnd(), m_window->font, m_window->color, m_window->text.c_str());
  }

  std::vector<gdi::DrawnText> StripTexts() {
    std::vector<gdi::DrawnText> strip;
    for (gdi::DrawnText& text : gdi::TakeDrawnTexts()) {
      if (text.window == m_window->HWnd()) strip.push_back(std::move(text));
    }
    return strip;
  }

  bool TickerChecked() {
    return (GetMenuState(GetSystemMenu(m_window->HWnd(), FALSE), command_id::kTicker,
                         MF_BYCOMMAND) &
            MF_CHECKED) != 0;
  }

  std::unique_ptr<StripWindow> m_window;
};

TEST_F(TickerStripTest, CopiesFollowOneAnotherUpToAndPastTheRightEdge) {
  Open(300);
  m_window->text = " Lima,  Friday 5:07PM.. ";
  const std::int32_t width = TextWidth(m_window->text);
  const int right = ClientWidth();
  ASSERT_GT(width, 0);
  ASSERT_LT(width, right);
  for (const std::int32_t start : {0, -7, -(width - 1)}) {
    TheTickerState().TickerX = start;
    Step();
    const std::vector<gdi::DrawnText> texts = StripTexts();
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].x, start + static_cast<std::int32_t>(i) * width) << "copy " << i;
      EXPECT_EQ(texts[i].y, 1);
      EXPECT_EQ(texts[i].text, m_window->text);
    }
    // The last copy reaches the right edge; one more would start beyond it.
    EXPECT_LT(texts.back().x, right);
    EXPECT_GE(texts.back().x + width, right);
  }
}

TEST_F(TickerStripTest, TickerXRunsDownToMinusTheWidthAndBackToZero) {
  Open(640);
  struct Case {
    std::uint16_t step;
    std::int32_t width;
  };
  for (const Case& c : {Case{1, 500}, Case{3, 10}, Case{20, 50}}) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", width " + std::to_string(c.width));
    m_window->text = TextOfWidth(c.width);
    TheTickerState().TickerX = 0;
    TheTickerState().TickerStepPixels = c.step;
    std::vector<std::int32_t> expected;
    for (std::int32_t x = -c.step; x >= -c.width; x -= c.step) expected.push_back(x);
    expected.push_back(0);
    expected.push_back(-c.step);
    std::vector<std::int32_t> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      Step();
      seen.push_back(TheTickerState().TickerX);
    }
    EXPECT_EQ(seen, expected);
  }
  // Step 3 over 10 pixels, as a user would count it.
  m_window->text = TextOfWidth(10);
  TheTickerState().TickerX = 0;
  TheTickerState().TickerStepPixels = 3;
  std::vector<std::int32_t> positions{TheTickerState().TickerX};
  for (int i = 0; i < 4; ++i) {
    Step();
    positions.push_back(TheTickerState().TickerX);
  }
  EXPECT_EQ(positions, (std::vector<std::int32_t>{0, -3, -6, -9, 0}));
}

TEST_F(TickerStripTest, EveryTimerMovesTheStripOneStepElevenStepsInSixThirds) {
  Open(640);
  // Default base interval 120 ms: timers of 40, 80 and 120 ms.
  Advance(240);
  std::vector<std::uint32_t> firstOf(4, 0);
  int steps[4] = {};
  for (const program_test::TimerTick& tick : m_window->ticks) {
    ASSERT_GE(tick.id, 1);
    ASSERT_LE(tick.id, 3);
    if (steps[tick.id]++ == 0) firstOf[tick.id] = tick.time;
  }
  EXPECT_EQ(steps[1], 6);
  EXPECT_EQ(steps[2], 3);
  EXPECT_EQ(steps[3], 2);
  EXPECT_EQ(firstOf[2] - firstOf[1], 40u);
  EXPECT_EQ(firstOf[3] - firstOf[1], 80u);
  EXPECT_EQ(TheTickerState().TickerX, -11);
}

// The pace over ten minutes: in every period of 6 t, 6 steps of the first
// timer, 3 of the second and 2 of the third; over the whole run the steps
// of timers of t, 2 t and 3 t ms that fall due within 600000 ms.
TEST_F(TickerStripTest, TheStripKeepsItsPaceOverTenMinutesAtEverySpeed) {
  Open(640);
  constexpr std::uint32_t kTenMinutes = 600000;
  struct Case {
    std::int16_t baseInterval;
    std::uint32_t third;  // t
    std::size_t steps;    // in ten minutes
  };
  // t = 40: 15000 + 7500 + 5000; t = 110: 5454 + 2727 + 1818;
  // t = 190: 3157 + 1578 + 1052.
  for (const Case& c : {Case{120, 40, 27500}, Case{330, 110, 9999}, Case{570, 190, 5787}}) {
    SCOPED_TRACE("base interval " + std::to_string(c.baseInterval));
    TheTickerState().TickerBaseInterval = c.baseInterval;
    StartTickerTimers(m_window->HWnd());
    m_window->ticks.clear();
    const std::uint32_t period = 6 * c.third;
    std::size_t steps = 0;
    std::size_t unevenPeriods = 0;
    for (std::uint32_t run = 0; run + period <= kTenMinutes; run += period) {
      Advance(period);
      if (m_window->ticks.size() != 11) ++unevenPeriods;
      steps += m_window->ticks.size();
      m_window->ticks.clear();
      gdi::TakeDrawnTexts();
    }
    EXPECT_EQ(unevenPeriods, 0u);
    Advance(kTenMinutes % period);
    steps += m_window->ticks.size();
    EXPECT_EQ(steps, c.steps);
    gdi::TakeDrawnTexts();
  }
}

TEST_F(TickerStripTest, APauseEndsAtTheFirstStepMoreThanASecondLaterWhichDrawsNothing) {
  Open(200);
  // Wider than the window: one drawn text per drawing step.
  m_window->text += m_window->text;
  ASSERT_GT(TextWidth(m_window->text), ClientWidth());
  Advance(40);
  StripTexts();
  PauseTicker();
  const std::uint32_t stamp = Now();
  EXPECT_TRUE(TheTickerState().TickerPaused);
  EXPECT_EQ(TheTickerState().TickerPauseStamp, static_cast<std::int32_t>(stamp));
  const std::int32_t stoppedAt = TheTickerState().TickerX;

  // Up to and including a whole second after the movement: still.
  Advance(1000);
  EXPECT_TRUE(StripTexts().empty());
  EXPECT_EQ(TheTickerState().TickerX, stoppedAt);
  EXPECT_TRUE(TheTickerState().TickerPaused);

  // The first step past the second ends the pause and draws nothing; two
  // timers may fall due in that millisecond, and the second one draws.
  m_window->ticks.clear();
  while (m_window->ticks.empty()) Advance(1);
  EXPECT_GT(m_window->ticks.front().time, stamp + 1000);
  EXPECT_FALSE(TheTickerState().TickerPaused);
  const auto drawingSteps = static_cast<std::int32_t>(m_window->ticks.size()) - 1;
  EXPECT_EQ(static_cast<std::int32_t>(StripTexts().size()), drawingSteps);
  EXPECT_EQ(TheTickerState().TickerX, stoppedAt - drawingSteps);

  // From then on every step draws and moves.
  m_window->ticks.clear();
  while (m_window->ticks.empty()) Advance(1);
  EXPECT_EQ(StripTexts().size(), m_window->ticks.size());
}

TEST_F(TickerStripTest, MovementKeepsRenewingThePause) {
  Open(640);
  for (int i = 0; i < 30; ++i) {
    PauseTicker();
    Advance(100);
  }
  EXPECT_TRUE(StripTexts().empty());
  EXPECT_EQ(TheTickerState().TickerX, 0);
}

TEST_F(TickerStripTest, SwitchingOffCoversTheStripAtOnceAndOnResumesWhereItStopped) {
  Open(640);
  EXPECT_TRUE(TickerChecked());
  Advance(200);
  const std::int32_t stoppedAt = TheTickerState().TickerX;
  ASSERT_LT(stoppedAt, 0);
  Pump();
  ValidateRect(m_window->HWnd(), nullptr);

  ToggleTicker(m_window->HWnd());
  EXPECT_TRUE(TheTickerState().TickerOff);
  EXPECT_FALSE(TickerChecked());
  RECT update;
  EXPECT_TRUE(GetUpdateRect(m_window->HWnd(), &update, FALSE));
  EXPECT_EQ(update.right, ClientWidth());
  EXPECT_EQ(update.left, 0);
  EXPECT_EQ(update.top, 0);
  StripTexts();
  Advance(1000);
  EXPECT_TRUE(StripTexts().empty());
  EXPECT_EQ(TheTickerState().TickerX, stoppedAt);

  ToggleTicker(m_window->HWnd());
  EXPECT_FALSE(TheTickerState().TickerOff);
  EXPECT_TRUE(TickerChecked());
  m_window->ticks.clear();
  while (m_window->ticks.empty()) Advance(1);
  const std::vector<gdi::DrawnText> texts = StripTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().x, stoppedAt);
  EXPECT_EQ(TheTickerState().TickerX, stoppedAt - 1);
}

TEST_F(TickerStripTest, APauseRunsOutWhileTheStripIsOff) {
  Open(640);
  ToggleTicker(m_window->HWnd());
  PauseTicker();
  Advance(1100);
  EXPECT_FALSE(TheTickerState().TickerPaused);
  EXPECT_TRUE(TheTickerState().TickerOff);
}

TEST_F(TickerStripTest, ATextOfNoWidthEndsTheCopyLoop) {
  Open(640);
  m_window->text.clear();
  TheTickerState().TickerStepPixels = 3;
  Step();
  Step();
  EXPECT_EQ(TheTickerState().TickerX, 0);
}

TEST_F(TickerStripTest, AChosenFontAndColourDrawTheStrip) {
  Open(640, 60);
  LOGFONT big;
  big.lfHeight = 40;
  std::strcpy(big.lfFaceName, "System");
  m_window->font = CreateFontIndirect(&big);
  m_window->color = RGB(255, 0, 0);
  m_window->text = "MMMM";
  const std::int32_t defaultWidth = TextWidth(m_window->text);
  Step();
  // Red ink somewhere in the larger glyphs, below the system font's height.
  bool red = false;
  const HDC dc = GetDC(m_window->HWnd());
  for (int y = 20; y < 40 && !red; ++y) {
    for (int x = 0; x < 2 * defaultWidth && !red; ++x) red = GetPixel(dc, x, y) == RGB(255, 0, 0);
  }
  ReleaseDC(m_window->HWnd(), dc);
  EXPECT_TRUE(red);
  DeleteObject(m_window->font);
}

TEST_F(TickerStripTest, NoTimerLeftShowsTheErrorAndEndsWithExitCodeOne) {
  EXPECT_EXIT(
      {
        // Every timer of the system taken before the strip asks for one.
        for (UINT id = 100; SetTimer(HWND(), id, 1000, nullptr) != 0; ++id) {}
        Then([this] {
          const HWND box = GetActiveWindow();
          char caption[32] = {};
          GetWindowText(box, caption, sizeof caption);
          std::fprintf(stderr, "caption=%s", caption);
          for (HWND child = GetWindow(box, GW_CHILD); child;
               child = GetWindow(child, GW_HWNDNEXT)) {
            char text[64] = {};
            GetWindowText(child, text, sizeof text);
            std::fprintf(stderr, " [%s]", text);
          }
          Key(VK_RETURN);
        });
        Open(640);
      },
      testing::ExitedWithCode(1), "caption=Error.*\\[No Timers Left\\]");
}

}  // namespace

}  // namespace ticker
