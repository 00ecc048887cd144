// Timers on the virtual clock: order and exact intervals, coalescing,
// restart by the same id, procedures without a window, the system limit,
// the counter's wrap, and WM_TIMER's place in the order of messages.
#include <gtest/gtest.h>

#include "platform/user/tests/logging_window.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

// Notes each timer that fires with the clock reading at that moment, then compares the whole list
// with the expected one. Window timers reach the list through TimerWindow; timers without a window
// reach it through TimerProcedure, which adds 1000 to the id so that the two kinds can be told
// apart. Time is virtual, so the readings are compared exactly. The list outlives a single test,
// so the fixture's constructor empties it.
struct Fired {
  UINT id;
  std::uint32_t at;
  friend bool operator==(const Fired&, const Fired&) = default;
};

std::vector<Fired>& Firings() {
  static std::vector<Fired> firings;
  return firings;
}

LRESULT TimerWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    // The time is read on delivery, so a late timer is logged when it arrives, not when it was
    // due.
    Firings().push_back(Fired{wParam, GetTickCount()});
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

void TimerProcedure(HWND window, UINT message, UINT id, DWORD time) {
  EXPECT_FALSE(window);
  EXPECT_EQ(message, WM_TIMER);
  EXPECT_EQ(time, GetTickCount());
  Firings().push_back(Fired{static_cast<UINT>(id + 1000), time});
}

class Timers : public ::testing::Test {
 protected:
  // The start given here replaces the default initialiser of m_machine, which is built before the
  // body creates the window. The window is not shown, so no painting mixes with the timers until a
  // test shows it.
  explicit Timers(std::uint32_t start = 1000) : m_machine({.startMilliseconds = start}) {
    Firings().clear();
    WNDCLASS timerClass;
    timerClass.lpfnWndProc = TimerWindow;
    timerClass.lpszClassName = "TimerTest";
    RegisterClass(&timerClass);
    m_window = CreateWindow("TimerTest", "Timers", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, HWND(),
                            HMENU(), HINSTANCE(), nullptr);
  }
  telra_testing::Machine m_machine{{.startMilliseconds = 1000}};
  HWND m_window;
};

TEST_F(Timers, IntervalsAreKeptToTheMillisecondInOrder) {
  const std::uint32_t start = m_machine.Now();
  ASSERT_TRUE(SetTimer(m_window, 1, 40, nullptr));
  ASSERT_TRUE(SetTimer(m_window, 2, 100, nullptr));
  m_machine.RunFor(200);
  // Both timers are due at start + 200; the one set first is expected first.
  const std::vector<Fired> expected{{1, start + 40},  {1, start + 80},  {2, start + 100},
                                    {1, start + 120}, {1, start + 160}, {1, start + 200},
                                    {2, start + 200}};
  EXPECT_EQ(Firings(), expected);
}

TEST_F(Timers, LateTimersCoalesceIntoOneMessage) {
  SetTimer(m_window, 1, 40, nullptr);
  // The program is busy for 500 ms: a timer due twelve times fires once.
  m_machine.Host().ManualClock().Advance(500);
  m_machine.Pump();
  ASSERT_EQ(Firings().size(), 1u);
  // Stamped 1500, when it was delivered, not 1040, when it first fell due.
  EXPECT_EQ(Firings()[0].at, m_machine.Now());
  Firings().clear();
  // Room for exactly one more, whether the old beat is kept (1520, then 1560) or the count starts
  // again at delivery (1540).
  m_machine.RunFor(40);
  EXPECT_EQ(Firings().size(), 1u);
}

TEST_F(Timers, SettingTheSameIdRestartsTheCountdown) {
  const std::uint32_t start = m_machine.Now();
  SetTimer(m_window, 5, 100, nullptr);
  m_machine.RunFor(70);
  // Set again at 1070, the deadline moves from 1100 to 1170.
  SetTimer(m_window, 5, 100, nullptr);
  m_machine.RunFor(100);
  EXPECT_EQ(Firings(), (std::vector<Fired>{{5, start + 170}}));
  EXPECT_TRUE(KillTimer(m_window, 5));
  EXPECT_FALSE(KillTimer(m_window, 5));
  m_machine.RunFor(500);
  EXPECT_EQ(Firings().size(), 1u);
}

TEST_F(Timers, ProceduresWithoutAWindowGetSystemIds) {
  const UINT first = SetTimer(HWND(), 1, 1000, TimerProcedure);
  const UINT second = SetTimer(HWND(), 1, 250, TimerProcedure);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);  // the id asked for is ignored
  const std::uint32_t start = m_machine.Now();
  m_machine.RunFor(1000);
  const auto tag = [](UINT id) { return static_cast<UINT>(id + 1000); };
  // On the tie at start + 1000 the slower timer comes first, as it was set first.
  const std::vector<Fired> expected{{tag(second), start + 250},
                                    {tag(second), start + 500},
                                    {tag(second), start + 750},
                                    {tag(first), start + 1000},
                                    {tag(second), start + 1000}};
  EXPECT_EQ(Firings(), expected);
  EXPECT_TRUE(KillTimer(HWND(), first));
  EXPECT_TRUE(KillTimer(HWND(), second));
}

TEST_F(Timers, ThirtyTwoTimersAtMost) {
  for (UINT id = 1; id <= 32; ++id) {
    ASSERT_NE(SetTimer(m_window, id, 100, nullptr), 0) << id;
  }
  EXPECT_EQ(SetTimer(m_window, 33, 100, nullptr), 0);
  // Timers without a window draw on the same 32 slots.
  EXPECT_EQ(SetTimer(HWND(), 0, 100, TimerProcedure), 0);
  // Replacing one that exists needs no new slot.
  EXPECT_NE(SetTimer(m_window, 7, 50, nullptr), 0);
  KillTimer(m_window, 1);
  EXPECT_NE(SetTimer(m_window, 33, 100, nullptr), 0);
}

TEST_F(Timers, DestroyingTheWindowKillsItsTimers) {
  SetTimer(m_window, 1, 10, nullptr);
  DestroyWindow(m_window);
  m_machine.RunFor(100);
  EXPECT_TRUE(Firings().empty());
  EXPECT_EQ(LiveTimerCount(), 0u);
}

TEST_F(Timers, TimerComesAfterPostedMessagesAndPaint) {
  ShowWindow(m_window, SW_SHOW);
  m_machine.Pump();
  SetTimer(m_window, 1, 10, nullptr);
  // Moving the clock directly dispatches nothing, so the timer is still waiting when the paint and
  // the post are added.
  m_machine.Host().ManualClock().Advance(10);
  InvalidateRect(m_window, nullptr, TRUE);
  PostMessage(m_window, WM_USER, 0, 0);
  std::vector<UINT> order;
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    order.push_back(message.message);
    // Dispatching lets DefWindowProc validate the window; otherwise WM_PAINT would be returned
    // again and again and the loop would not end.
    DispatchMessage(&message);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}));
}

class WrappingTimers : public Timers {
 protected:
  // Starts the clock at 0xFFFFFFCD, 51 ms before it wraps to 0.
  WrappingTimers() : Timers(0xFFFFFFFFu - 50) {}
};

TEST_F(WrappingTimers, TheCounterWrapsWithoutLosingTimers) {
  SetTimer(m_window, 1, 100, nullptr);
  m_machine.RunFor(300);
  // Due at 0xFFFFFFCD + 100 = 49 after the wrap, then every 100 ms.
  EXPECT_EQ(Firings(), (std::vector<Fired>{{1, 49}, {1, 149}, {1, 249}}));
  // 300 ms from the start is also 249 after the wrap, so the last timer fires at the very end of
  // the run.
  EXPECT_EQ(GetCurrentTime(), 249u);
}

}  // namespace
}  // namespace user::testing
