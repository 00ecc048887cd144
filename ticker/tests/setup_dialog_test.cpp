// The setup dialog over a stand-in main window: every row of the speed
// table reached through the scroll bar by mouse (arrows, shaft, thumb) and
// keyboard, with the timer intervals each sets and the ticker moving
// meanwhile; the set-up from LocalZone; scroll messages from another bar.
#include "ticker/setup_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/clock_state.h"
#include "platform/user/controls/scroll_bar_geometry.h"
#include "res/setup_dialog_template.h"
#include "testing/program/program_machine_test.h"
#include "ticker/local_zone_name.h"
#include "ticker/tests/support/strip_window.h"
#include "ticker/ticker_speed.h"
#include "ticker/ticker_strip.h"

namespace ticker {

namespace {

using program_test::StripWindow;

// One measurement: the stored speed, the ticker state derived from it, the intervals the timers
// really kept and the position the bar shows. The defaulted comparison covers every field, so a
// row matches only when all of them agree.
struct SpeedSeen {
  std::uint16_t position;
  std::int16_t baseInterval;
  std::uint16_t stepPixels;
  std::vector<std::uint32_t> intervals;  // of timers 1, 2 and 3
  int barPosition;
  friend bool operator==(const SpeedSeen&, const SpeedSeen&) = default;
};

// Lets a failed EXPECT_EQ print the row's values in readable form.
std::ostream& operator<<(std::ostream& out, const SpeedSeen& seen) {
  out << "p=" << seen.position << " base=" << seen.baseInterval << " step=" << seen.stepPixels
      << " bar=" << seen.barPosition << " intervals=";
  for (const std::uint32_t interval : seen.intervals) out << interval << ' ';
  return out;
}

class SetupDialogTest : public telra_testing::ProgramMachineTest {
 protected:
  void SetUp() override {
    ProgramMachineTest::SetUp();
    // The window has to exist before a test opens the dialog, which takes it as its owner. Its
    // tick record is what Seen() measures.
    m_window = std::make_unique<StripWindow>(200, 60);
    ASSERT_TRUE(m_window->Create());
  }

  // Gives the dialog only while it is open and active, so this and the helpers built on it belong
  // inside queued steps.
  static HWND Dialog() { return GetActiveWindow(); }
  static HWND SpeedBar() { return GetDlgItem(Dialog(), res::kSpeedScrollBarId); }

  // A point of the speed bar in the dialog's client coordinates.
  static POINT OnBar(int along) {
    RECT bar;
    GetWindowRect(SpeedBar(), &bar);
    POINT point{bar.left + along, (bar.top + bar.bottom) / 2};
    // GetWindowRect answers in screen coordinates, while the mouse helpers are given the dialog's
    // client coordinates.
    ScreenToClient(Dialog(), &point);
    return point;
  }
  static user::ScrollBarGeometry BarGeometry() {
    RECT client;
    GetClientRect(SpeedBar(), &client);
    return user::ScrollBarGeometry(client, false);
  }
  static user::ScrollRange BarRange() {
    // Reads the position anew at each call, so a thumb place computed from it follows the previous
    // step.
    return {0, SpeedScaleMax, GetScrollPos(SpeedBar(), SB_CTL)};
  }

  void ClickBar(int along) {
    const POINT point = OnBar(along);
    Click(Dialog(), point.x, point.y);
  }
  void DragThumbTo(int position) {
    const user::ScrollBarGeometry geometry = BarGeometry();
    const RECT thumb = geometry.ThumbRect(BarRange());
    // The same grip is added to both ends of the drag, so the mouse travels exactly as far as the
    // thumb's start has to move.
    const int grip = (thumb.right - thumb.left) / 2;
    user::ScrollRange target = BarRange();
    target.position = position;
    const POINT from = OnBar(thumb.left + grip);
    const POINT to = OnBar(geometry.ThumbStart(target) + grip);
    Press(Dialog(), from.x, from.y);
    // A stop halfway makes the thumb pass through a position in between before it reaches the
    // target.
    MoveTo(Dialog(), (from.x + to.x) / 2, to.y);
    MoveTo(Dialog(), to.x, to.y);
    Release(Dialog(), to.x, to.y);
  }

  // After `action`, lets the timers run long enough to show their
  // intervals and notes what the dialog and the ticker state say.
  void ThenMeasure(std::function<void()> action) {
    Then(std::move(action));
    Then([this] {
      // Ticks from before the action would mix the old speed's intervals into the new measurement.
      m_window->ticks.clear();
      // The slowest timer expected here ticks every 570 ms. Two of its ticks need up to 1140 ms,
      // so 1200 ms is just enough to yield an interval.
      Wait(1200);
    });
    Then([this] { m_seen.push_back(Seen()); });
  }

  SpeedSeen Seen() {
    std::map<UINT, std::vector<std::uint32_t>> times;
    for (const program_test::TimerTick& tick : m_window->ticks) times[tick.id].push_back(tick.time);
    SpeedSeen seen{SpeedPosition(),
                   TheTickerState().TickerBaseInterval,
                   TheTickerState().TickerStepPixels,
                   {},
                   GetScrollPos(SpeedBar(), SB_CTL)};
    for (const UINT id : kTickerTimerIds) {
      const std::vector<std::uint32_t>& at = times[id];
      // The interval is the distance between the first two ticks after the clearing. A timer with
      // fewer than two gives 0, which matches no expected row.
      seen.intervals.push_back(at.size() >= 2 ? at[1] - at[0] : 0);
    }
    return seen;
  }

  static SpeedSeen Row(std::uint16_t position, std::int16_t base,
                       std::vector<std::uint32_t> intervals, std::uint16_t step) {
    // The position is used twice because the stored speed and the scroll bar must agree. The step
    // comes last in the parameters but before the intervals in the record.
    return {position, base, step, std::move(intervals), position};
  }

  std::unique_ptr<StripWindow> m_window;
  std::vector<SpeedSeen> m_seen;
};

// Up to position 10 the base interval falls by 45 ms a position, as in 570 - 5 * 45 = 345 at 5.
// From 10 on it stays at 120 and the pixels a step grow instead. Timers 1 to 3 run at one third,
// two thirds and the whole of the base.
TEST_F(SetupDialogTest, EveryRowOfTheSpeedTableByMouseAndKeyboardSetsItsTimers) {
  const int arrow = 4;  // inside the left arrow
  // These are lambdas because the bar exists only once the dialog is open, and the thumb's edges
  // move with each step.
  auto rightArrow = [] { return BarGeometry().Length() - 4; };
  auto shaftRightOfThumb = [] { return BarGeometry().ThumbRect(BarRange()).right + 2; };
  auto shaftLeftOfThumb = [] { return BarGeometry().ThumbRect(BarRange()).left - 2; };

  ThenMeasure([] {});                                   // as opened: 10
  ThenMeasure([&] { ClickBar(rightArrow()); });         // 11
  // A page is 4 positions: 11 becomes 15 here, and 20 becomes 16 further down.
  ThenMeasure([&] { ClickBar(shaftRightOfThumb()); });  // 15
  ThenMeasure([&] { Key(VK_END); });                    // 20
  ThenMeasure([&] { ClickBar(shaftRightOfThumb()); });  // 20: page right at the end
  ThenMeasure([&] { Key(VK_HOME); });                   // 0
  ThenMeasure([&] { ClickBar(arrow); });                // 0: nothing lower
  ThenMeasure([&] { Key(VK_RIGHT); });                  // 1
  ThenMeasure([&] { Key(VK_NEXT); });                   // 5
  ThenMeasure([&] { DragThumbTo(9); });                 // 9
  ThenMeasure([&] { ClickBar(rightArrow()); });         // 10
  ThenMeasure([&] { DragThumbTo(20); });                // 20
  ThenMeasure([&] { ClickBar(shaftLeftOfThumb()); });   // 16
  ThenMeasure([&] { Key(VK_LEFT); });                   // 15
  ThenMeasure([&] { Key(VK_PRIOR); });                  // 11
  // OK ends the modal dialog. Without this last step OpenSetupDialog would not return to the
  // checks below.
  Then([this] { Key(VK_RETURN); });

  const std::int32_t before = TheTickerState().TickerX;
  OpenSetupDialog(*m_window);

  // Position, base interval, the intervals of timers 1 to 3, pixels a step.
  const std::vector<SpeedSeen> expected = {
      Row(10, 120, {40, 80, 120}, 1),  Row(11, 120, {40, 80, 120}, 2),
      Row(15, 120, {40, 80, 120}, 10), Row(20, 120, {40, 80, 120}, 20),
      Row(20, 120, {40, 80, 120}, 20), Row(0, 570, {190, 380, 570}, 1),
      Row(0, 570, {190, 380, 570}, 1), Row(1, 525, {175, 350, 525}, 1),
      Row(5, 345, {115, 230, 345}, 1), Row(9, 165, {55, 110, 165}, 1),
      Row(10, 120, {40, 80, 120}, 1),  Row(20, 120, {40, 80, 120}, 20),
      Row(16, 120, {40, 80, 120}, 12), Row(15, 120, {40, 80, 120}, 10),
      Row(11, 120, {40, 80, 120}, 2),
  };
  // Fatal on a mismatch, since the loop below indexes m_seen by the size of expected.
  ASSERT_EQ(m_seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(m_seen[i], expected[i]) << "row " << i;
  // The strip went on moving behind the dialog.
  EXPECT_LT(TheTickerState().TickerX, before);
  // The speed stays for the next opening.
  EXPECT_EQ(SpeedPosition(), 11);
}

TEST_F(SetupDialogTest, OpensWithTheZonesTheLastSpeedAndTheLocalZoneSelected) {
  // Set before the dialog opens, because its set-up reads these values. Zone 5 is expected at row
  // 13, so a zone's number is not its row.
  core::TheClockState().LocalZone = 5;
  SetLocalZoneName("GMT-5 U.S. Eastern ");
  SpeedPosition() = 3;
  Then([this] {
    const HWND list = GetDlgItem(Dialog(), res::kZoneListId);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 24);
    // LB_GETTEXT is told no buffer size, so the array itself must be large enough for the entry.
    char entry[64] = {};
    SendMessage(list, LB_GETTEXT, 0, LParamFromPointer(entry));
    EXPECT_STREQ(entry, "GMT+6 Central Asia/ Bangladesh");
    SendMessage(list, LB_GETTEXT, 23, LParamFromPointer(entry));
    EXPECT_STREQ(entry, "GMT+5 Central Asia/ Pakistan");
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 13);
    char name[64] = {};
    GetDlgItemText(Dialog(), res::kLocalZoneNameId, name, sizeof name);
    EXPECT_STREQ(name, "GMT-5 U.S. Eastern ");
    // Starting at -1 keeps a call that fills in nothing from passing for a minimum of 0.
    int minimum = -1;
    int maximum = -1;
    GetScrollRange(SpeedBar(), SB_CTL, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 20);
    EXPECT_EQ(GetScrollPos(SpeedBar(), SB_CTL), 3);
    // OK with that selection changes nothing.
    Key(VK_RETURN);
  });
  OpenSetupDialog(*m_window);
  // OK applies row 13 again, so this also checks the way back from row to zone number and name.
  EXPECT_EQ(core::TheClockState().LocalZone, 5);
  EXPECT_STREQ(LocalZoneName(), "GMT-5 U.S. Eastern ");
}

TEST_F(SetupDialogTest, ScrollMessagesFromAnotherControlAreIgnored) {
  Then([this] {
    const HWND list = GetDlgItem(Dialog(), res::kZoneListId);
    // The high word of lParam names the sending control. Obeying this message would move the speed
    // to 20, and obeying the next one, which names no control, to 0. Both differ from the 10
    // expected afterwards.
    SendMessage(Dialog(), WM_HSCROLL, SB_BOTTOM, MAKELPARAM(0, LOWORD(list.value)));
    SendMessage(Dialog(), WM_HSCROLL, SB_TOP, MAKELPARAM(0, 0));
    EXPECT_EQ(GetScrollPos(SpeedBar(), SB_CTL), 10);
    EXPECT_EQ(SpeedPosition(), 10);
    EXPECT_EQ(TheTickerState().TickerStepPixels, 1);
    // The counter-check: the same request with the speed bar's own handle does take effect, so the
    // handle alone made the difference.
    SendMessage(Dialog(), WM_HSCROLL, SB_BOTTOM, MAKELPARAM(0, LOWORD(SpeedBar().value)));
    EXPECT_EQ(SpeedPosition(), 20);
    Key(VK_ESCAPE);
  });
  OpenSetupDialog(*m_window);
}

}  // namespace

}  // namespace ticker
