// The focus policy: the manager's focus is reported and never answered
// with a request; the window system's own activations are asked for; the
// focus leaving every window deactivates the program once.
#include "platform/host/sdl/focus_policy.h"

#include <gtest/gtest.h>

#include <optional>

namespace host {
namespace {

constexpr std::uint32_t kMain = 1;
constexpr std::uint32_t kList = 2;
constexpr std::uint32_t kBox = 3;

InputEvent Activated(std::uint32_t window) {
  InputEvent event;
  event.kind = InputKind::WindowActivated;
  event.window = window;
  return event;
}

InputEvent Click() {
  InputEvent event;
  event.kind = InputKind::ButtonDown;
  return event;
}

class FocusPolicyTest : public ::testing::Test {
 protected:
  FocusPolicyTest() {
    // The main window shown active and focused by the manager.
    m_policy.Shown(kMain);
    m_policy.FocusCame(kMain);
  }

  // The manager focuses `window`; the report, if any, is handed on and the
  // window system answers by showing `answer` active.
  std::optional<std::uint32_t> ManagerFocuses(std::uint32_t window, std::uint32_t answer) {
    if (m_policy.FocusCame(window)) {
      m_policy.Handed(Activated(window));
    }
    return m_policy.Shown(answer);
  }

  FocusPolicy m_policy;
};

TEST_F(FocusPolicyTest, TheManagersFocusIsReportedOnlyWhenItMovesTheActivation) {
  EXPECT_FALSE(m_policy.FocusCame(kMain));
  EXPECT_TRUE(m_policy.FocusCame(kList));
  EXPECT_TRUE(m_policy.FocusCame(kBox));
}

// However the window system answers the manager's focus (that window, or
// the box the window waits for), it asks the manager for nothing.
TEST_F(FocusPolicyTest, TheAnswerToTheManagersFocusAsksForNoFocus) {
  struct Case {
    std::uint32_t focused;
    std::uint32_t answer;
  };
  for (const Case& c : {Case{kList, kList}, Case{kMain, kBox}, Case{kList, kMain}}) {
    EXPECT_EQ(ManagerFocuses(c.focused, c.answer), std::nullopt)
        << "focused " << c.focused << ", shown active " << c.answer;
  }
}

TEST_F(FocusPolicyTest, TheWindowSystemsOwnActivationIsAskedFor) {
  m_policy.Handed(Click());
  EXPECT_EQ(m_policy.Shown(kBox), kBox);          // a box opened by the click
  EXPECT_EQ(m_policy.Shown(kBox), std::nullopt);  // asked once
  m_policy.Handed(std::nullopt);
  EXPECT_EQ(m_policy.Shown(kList), kList);  // the box ended, its owner came back
  m_policy.FocusCame(kList);
  m_policy.Handed(std::nullopt);
  EXPECT_EQ(m_policy.Shown(kMain), kMain);
}

TEST_F(FocusPolicyTest, AnActivationOfTheFocusedWindowOrOfNoneAsksForNothing) {
  m_policy.FocusCame(kList);  // the manager was first; the window system follows on its own
  m_policy.Handed(Click());
  EXPECT_EQ(m_policy.Shown(kList), std::nullopt);
  m_policy.Handed(Click());
  EXPECT_EQ(m_policy.Shown(0), std::nullopt);
}

// The window system goes on answering the manager until the next event:
// the activations it shows meanwhile are its answer, the next are its own.
TEST_F(FocusPolicyTest, TheAnswerLastsUntilTheNextEventIsHanded) {
  m_policy.FocusCame(kList);
  m_policy.Handed(Activated(kList));
  EXPECT_EQ(m_policy.Shown(kBox), std::nullopt);
  EXPECT_EQ(m_policy.Shown(kList), std::nullopt);
  m_policy.Handed(std::nullopt);
  EXPECT_EQ(m_policy.Shown(kBox), kBox);
}

TEST_F(FocusPolicyTest, TheFocusLeavingEveryWindowDeactivatesOnce) {
  m_policy.FocusWent();
  m_policy.FocusCame(kList);  // only from one window of ours to another
  EXPECT_FALSE(m_policy.Settle());
  m_policy.FocusWent();
  EXPECT_TRUE(m_policy.Settle());
  EXPECT_FALSE(m_policy.Settle());
  EXPECT_EQ(m_policy.Focused(), 0u);
  // Deactivated, the program's windows are shown inactive; the manager's
  // focus on any of them is reported, and the answer asks for nothing.
  InputEvent left;
  left.kind = InputKind::Deactivated;
  m_policy.Handed(left);
  EXPECT_EQ(m_policy.Shown(0), std::nullopt);
  EXPECT_TRUE(m_policy.FocusCame(kList));
  m_policy.Handed(Activated(kList));
  EXPECT_EQ(m_policy.Shown(kList), std::nullopt);
}

}  // namespace
}  // namespace host
