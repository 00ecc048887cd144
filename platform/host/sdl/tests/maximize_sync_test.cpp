// The window manager's maximised state and the emulated window's kept in
// agreement: each side's change reaches the other once, and neither answers
// the other back.
#include "platform/host/sdl/maximize_sync.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace host {
namespace {

// One side's step: "zoom"/"unzoom" the emulated window (Ask), or the
// manager says "max"/"normal" (Observe); `iconic` for a minimised window.
struct Step {
  const char* what;
  bool iconic = false;
};

// What the steps lead to, one word a step: "ask max", "ask normal",
// "maximize", "restore" or "-".
std::vector<std::string> Outcomes(const std::vector<Step>& steps) {
  MaximizeSync sync;
  bool zoomed = false;
  std::vector<std::string> out;
  for (const Step& step : steps) {
    const std::string what = step.what;
    if (what == "zoom" || what == "unzoom") {
      zoomed = what == "zoom";
      const std::optional<bool> ask = sync.Ask(zoomed);
      out.push_back(!ask ? "-" : *ask ? "ask max" : "ask normal");
    } else {
      const std::optional<InputKind> change = sync.Observe(what == "max", zoomed, step.iconic);
      out.push_back(!change ? "-" : *change == InputKind::WindowMaximized ? "maximize" : "restore");
    }
  }
  return out;
}

TEST(MaximizeSync, EachSidesChangeReachesTheOtherOnce) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"the manager maximises and restores; the emulated side follows without asking",
       {{"max"}, {"zoom"}, {"normal"}, {"unzoom"}},
       {"maximize", "-", "restore", "-"}},
      {"the emulated side maximises and restores; the manager's answers are not passed back",
       {{"zoom"}, {"max"}, {"unzoom"}, {"normal"}},
       {"ask max", "-", "ask normal", "-"}},
      {"a notice from before the manager had the ask, then its answer",
       {{"zoom"}, {"normal"}, {"max"}},
       {"ask max", "-", "-"}},
      {"maximised and restored before the manager answered either",
       {{"zoom"}, {"unzoom"}, {"max"}, {"normal"}},
       {"ask max", "ask normal", "-", "-"}},
      {"notices that change nothing",
       {{"normal"}, {"normal"}, {"max"}, {"max"}},
       {"-", "-", "maximize", "-"}},
      {"a minimised window only takes note",
       {{"max", true}, {"normal", true}, {"max"}},
       {"-", "-", "maximize"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Outcomes(c.steps), c.expected);
  }
}

}  // namespace
}  // namespace host
