// The order of top-level windows under SetWindowPos: an owned window is
// always above its owner and moves with it, and the topmost band stays
// above the others, whatever a program asks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/user/tests/logging_window.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

// D stands alone; A owns E and B, B owns C; T is topmost.
class ZOrder : public ::testing::Test {
 protected:
  void SetUp() override { RegisterLoggingClass("ZOrderTest"); }

  // The windows afresh, in the order "T* E C B A D".
  void MakeWindows() {
    // The map goes by name, so A comes first and takes B, C and E with it. The calls for those
    // three then meet stale handles, which are refused without harm.
    for (const auto& [name, window] : m_windows) DestroyWindow(window);
    m_windows.clear();
    // Each new window goes to the top of its band, so the order of creation is the wanted one from
    // the bottom up: D, A D, B A D, C B A D, E C B A D. T then lands above them all in the topmost
    // band.
    Make("D");
    Make("A");
    Make("B", "A");
    Make("C", "B");
    Make("E", "A");
    Make("T", "", WS_EX_TOPMOST);
  }

  void Make(const std::string& name, const std::string& owner = "", DWORD exStyle = 0) {
    // The name is also the caption, from which Order reads it back. An owner has to be made before
    // what it owns, because `at` throws for an unknown name.
    m_windows[name] =
        CreateWindowEx(exStyle, "ZOrderTest", name.c_str(), WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                       owner.empty() ? HWND() : m_windows.at(owner), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(m_windows[name]);
  }

  HWND Named(const std::string& name) const {
    // The special positions are spelled as text so that the table of cases can hold both these and
    // window names.
    if (name == "HWND_TOP") return HWND_TOP;
    if (name == "HWND_BOTTOM") return HWND_BOTTOM;
    if (name == "HWND_TOPMOST") return HWND_TOPMOST;
    if (name == "HWND_NOTOPMOST") return HWND_NOTOPMOST;
    return m_windows.at(name);
  }

  // The captions topmost first, a topmost window marked with '*'.
  static std::string Order() {
    std::string order;
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window;
         window = GetWindow(window, GW_HWNDNEXT)) {
      // Room for seven characters and the terminating zero; the names used here have one letter.
      char caption[8] = {};
      GetWindowText(window, caption, sizeof caption);
      if (!order.empty()) order += ' ';
      order += caption;
      if ((GetWindowLong(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) order += '*';
    }
    return order;
  }

  // Every owned window above its owner, no topmost window below another.
  static void ExpectTheRulesHold(const std::string& label) {
    std::vector<HWND> order;
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window;
         window = GetWindow(window, GW_HWNDNEXT)) {
      order.push_back(window);
    }
    // Turns true at the first window that is not topmost; a topmost one found after that breaks
    // the rule. In "T* E C B A D" it turns at E.
    bool bandEnded = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const bool topmost = (GetWindowLong(order[i], GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
      EXPECT_FALSE(topmost && bandEnded) << label << ": a topmost window below the band";
      bandEnded = bandEnded || !topmost;
      const HWND owner = GetWindow(order[i], GW_OWNER);
      if (!owner) continue;
      bool ownerBelow = false;
      // The list runs from the top down, so an owner below its window must have a higher index: C
      // at 2 finds its owner B at 3.
      for (std::size_t j = i + 1; j < order.size(); ++j)
        ownerBelow = ownerBelow || order[j] == owner;
      EXPECT_TRUE(ownerBelow) << label << ": an owned window below its owner";
    }
  }

  telra_testing::Machine m_machine{{.startMilliseconds = 1000}};
  std::map<std::string, HWND> m_windows;
};

TEST_F(ZOrder, OwnedWindowsStayAboveTheirOwnersAndTheTopmostBandOnTop) {
  struct Step {
    const char* window;
    const char* insertAfter;
  };
  // The steps run in turn from the starting order, and `order` is the result after the last one.
  // For D to HWND_TOP and then A to HWND_TOP, the first step gives "T* D E C B A"; in the second A
  // brings E, C and B along, which gives "T* E C B A D".
  struct Case {
    const char* what;
    std::vector<Step> steps;
    const char* order;
  };
  // Leaving the topmost band works up the chain of owners. Once A is topmost the order is "E* C*
  // B* A* T* D"; C then leaves, and B and A have to follow, since an owner may not stay above what
  // it owns. E may remain topmost over its ordinary owner, hence "E* T* C B A D".
  const Case cases[] = {
      {"an owned window sent to the bottom goes no lower than its owner",
       {{"E", "HWND_BOTTOM"}},
       "T* C B E A D"},
      {"an owned window that owns sent to the bottom", {{"B", "HWND_BOTTOM"}}, "T* E C B A D"},
      {"the last of a chain sent to the bottom", {{"C", "HWND_BOTTOM"}}, "T* E C B A D"},
      {"an owner sent to the bottom takes what it owns", {{"A", "HWND_BOTTOM"}}, "T* D E C B A"},
      {"an owned window placed below a window under its owner stops above the owner",
       {{"E", "D"}},
       "T* C B E A D"},
      {"the last of a chain placed below the bottom window", {{"C", "D"}}, "T* E C B A D"},
      {"an owner placed below another takes what it owns", {{"A", "D"}}, "T* D E C B A"},
      {"a stranger may come between an owned window and its owner", {{"D", "C"}}, "T* E C D B A"},
      {"an owner placed below a window it owns stays where it is", {{"A", "C"}}, "T* E C B A D"},
      {"an owner brought to the top takes what it owns",
       {{"D", "HWND_TOP"}, {"A", "HWND_TOP"}},
       "T* E C B A D"},
      {"an owned window brought to the top leaves its owner",
       {{"D", "HWND_TOP"}, {"C", "HWND_TOP"}},
       "T* C D E B A"},
      {"a window placed below a topmost one stays below the band",
       {{"D", "HWND_TOPMOST"}, {"A", "D"}},
       "D* T* E C B A"},
      {"a topmost window placed below another window stays in the band",
       {{"T", "A"}},
       "T* E C B A D"},
      {"a topmost owner makes what it owns topmost", {{"A", "HWND_TOPMOST"}}, "E* C* B* A* T* D"},
      {"a topmost owned window leaves its owner below the band",
       {{"B", "HWND_TOPMOST"}},
       "C* B* T* E A D"},
      {"an owned window leaving the band takes its owners along",
       {{"A", "HWND_TOPMOST"}, {"C", "HWND_NOTOPMOST"}},
       "E* T* C B A D"},
      {"a topmost owned window sent to the bottom stays above its owner",
       {{"A", "HWND_TOPMOST"}, {"B", "HWND_BOTTOM"}},
       "E* T* C B A D"},
      {"a topmost owner sent to the bottom takes what it owns",
       {{"A", "HWND_TOPMOST"}, {"A", "HWND_BOTTOM"}},
       "T* D E C B A"},
  };
  for (const Case& c : cases) {
    // The windows are made again for each case, and the starting order is checked before any step,
    // so a wrong start is not mistaken for a wrong move.
    MakeWindows();
    ASSERT_EQ(Order(), "T* E C B A D") << c.what;
    for (const Step& step : c.steps) {
      EXPECT_TRUE(SetWindowPos(Named(step.window), Named(step.insertAfter), 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
      // Checked after every step, because the table gives the order after the last one alone. The
      // label names the step that broke a rule.
      ExpectTheRulesHold(std::string(c.what) + ", after " + step.window + " " + step.insertAfter);
    }
    EXPECT_EQ(Order(), c.order) << c.what;
  }
}

}  // namespace
}  // namespace user::testing
