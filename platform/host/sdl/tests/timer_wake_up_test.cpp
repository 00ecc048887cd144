// The wake-up for timers due close together: never before the earliest is
// due, never later than any timer may come, and at the latest due moment
// that still keeps every timer within its leeway.
#include "platform/host/sdl/timer_wake_up.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(TimerWakeUpTest, LeewayIsAnEighthOfTheIntervalUpToOneOldTick) {
  struct Case {
    std::uint32_t interval;
    std::uint32_t leeway;
  };
  for (const Case& c : {Case{1, 0}, Case{7, 0}, Case{8, 1}, Case{40, 5}, Case{80, 10},
                        Case{120, 15}, Case{440, 55}, Case{1000, 55}, Case{60000, 55}}) {
    EXPECT_EQ(TimerLeeway(c.interval), c.leeway) << "interval " << c.interval;
  }
}

TEST(TimerWakeUpTest, WakesAtTheLatestDueMomentWithinEveryTimersLeeway) {
  struct Case {
    const char* name;
    std::uint32_t deadline;
    std::vector<TimerDue> timers;
    std::uint32_t wakeUp;
  };
  const Case cases[] = {
      {"no timers told: the deadline", 100, {}, 100},
      {"one timer: on time", 100, {{100, 40}}, 100},
      {"three ticker timers due together", 120, {{120, 40}, {120, 80}, {120, 120}}, 120},
      // The second and third timers were set a millisecond after the first.
      {"ticker timers a millisecond apart", 120, {{120, 40}, {121, 80}, {121, 120}}, 121},
      // The first timer may wait 5 ms: a timer due 6 ms later wakes apart.
      {"beyond the first timer's leeway", 100, {{100, 40}, {106, 1000}}, 100},
      {"at the end of the first timer's leeway", 100, {{100, 40}, {105, 1000}}, 105},
      // The clock's timer waits up to 55 ms for the ticker's next step.
      {"clock timer joins the ticker's next step", 604, {{640, 40}, {604, 1000}}, 640},
      {"clock timer due just after a step waits for the next",
       644,
       {{680, 40}, {680, 80}, {644, 1000}},
       680},
      // A long timer alone waits for nothing.
      {"clock timer with no step within its leeway", 1000, {{1000, 1000}, {1300, 570}}, 1000},
      // The tightest leeway decides, whichever timer is due first.
      {"a later timer's tight leeway limits the wait",
       1000,
       {{1000, 1000}, {1010, 40}, {1050, 40}},
       1010},
      // Overdue timers count as due now; nothing later joins them.
      {"overdue timer", 500, {{450, 40}, {520, 1000}}, 500},
      {"across the counter's wrap", 0xFFFFFFFEu, {{0xFFFFFFFEu, 40}, {2, 1000}}, 2},
      {"interval of one millisecond", 10, {{10, 1}, {11, 1000}}, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WakeUpFor(c.deadline, c.timers), c.wakeUp) << c.name;
  }
}

}  // namespace
}  // namespace host
