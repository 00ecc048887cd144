// WinHelp in the running window system: the help window opens on the
// contents topic, a second call reuses it, links are followed by mouse and
// by Tab and Enter, Back and Contents lead back, long topics scroll, and
// HELP_QUIT closes the window. Files that cannot be had are reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gdi/screen.h"
#include "platform/help/help.h"
#include "platform/help/help_engine.h"
#include "platform/user/tests/dialog_targets.h"
#include "platform/user/window_system.h"
#include "testing/files/files.h"
#include "testing/files/source_tree.h"
#include "testing/files/temp_machine.h"
#include "testing/machine.h"

namespace help {
namespace {

using telra_testing::TempMachine;
using telra_testing::WriteFile;

// Drives WinHelp against temporary directories and a simulated screen, and looks at the result
// through OpenHelpWindow. The fixture writes SAMPLE.HLP and makes a window that asks for help.
// Input and checks are queued on m_screen first and run later, either by the loop in RunSteps or
// by that of a message box while WinHelp is still in progress. Locals captured by reference in
// such steps must therefore live until that loop has ended.
std::string Fixture(const std::string& name) {
  return telra_testing::ReadFile(telra_testing::SourcePath("platform/help/tests/data/" + name));
}

std::string Caption(HWND window) {
  char text[128] = {};
  GetWindowText(window, text, sizeof text);
  return text;
}

// Lets the queued steps run through an ordinary message loop, then stops.
void RunSteps(telra_testing::Machine& machine) {
  // Queued behind the steps a test has already added, so GetMessage returns 0 and ends the loop
  // after their turn. Steps a test needs must be queued before it calls RunSteps.
  machine.Then([] { PostQuitMessage(0); });
  machine.Then([&machine] { machine.Mouse(host::InputKind::MouseMove, 639, 479); });
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

// Screen point of a link of the help window's current topic.
POINT LinkOnScreen(int link) {
  HelpWindow* window = OpenHelpWindow();
  std::optional<POINT> point = window ? window->LinkPoint(link) : std::nullopt;
  EXPECT_TRUE(point) << "link " << link << " not in view";
  POINT at = point.value_or(POINT{});
  ClientToScreen(window->Handle(), &at);
  return at;
}

POINT ButtonOnScreen(HelpButton button) {
  HelpWindow* window = OpenHelpWindow();
  POINT at = window->ButtonPoint(button).value_or(POINT{});
  ClientToScreen(window->Handle(), &at);
  return at;
}

// The placeholder turns a missing window into a failed comparison instead of a null pointer being
// followed.
std::string CurrentTopicId() {
  const HelpWindow* window = OpenHelpWindow();
  return window ? window->File().topics[window->CurrentTopic()].id : "(no window)";
}

// A test may end with Help still open. The engine is a static that outlives the fixture; it
// forgets window, path and callers on WM_NCDESTROY, or in the next OpenFile if the handle is no
// longer a window.
class HelpWindowTest : public testing::Test {
 protected:
  HelpWindowTest() {
    WriteFile(m_machine.Program() / "SAMPLE.HLP", Fixture("sample.hlp"));
    m_caller = CreateWindow("STATIC", "Caller", WS_OVERLAPPED, 0, 0, 50, 50, HWND(), HMENU(),
                            HINSTANCE(), nullptr);
  }

  TempMachine m_machine;
  telra_testing::Machine m_screen;
  HWND m_caller;
};

TEST_F(HelpWindowTest, OpensOnTheContentsTopicAndReusesItsWindow) {
  const std::size_t before = user::LiveWindowCount();
  // HELP_INDEX and HELP_CONTENTS are the same number in the Windows API, so WinHelp accepts both
  // though it names only the latter. The last argument matters only to the context commands.
  ASSERT_TRUE(WinHelp(m_caller, "SAMPLE.HLP", HELP_INDEX, 1));
  HelpWindow* window = OpenHelpWindow();
  ASSERT_NE(window, nullptr);
  const HWND handle = window->Handle();
  EXPECT_EQ(CurrentTopicId(), "index");
  EXPECT_EQ(Caption(handle), "Sample Help");
  EXPECT_TRUE(IsWindowVisible(handle));
  EXPECT_EQ(GetActiveWindow(), handle);
  EXPECT_EQ(GetWindowLong(handle, GWL_STYLE) & WS_OVERLAPPEDWINDOW,
            static_cast<LONG>(WS_OVERLAPPEDWINDOW));
  const std::size_t opened = user::LiveWindowCount();  // the window and its scroll bar
  EXPECT_GT(opened, before);

  // Elsewhere in the file, minimised and behind the caller: the second call
  // brings the same window back on its contents.
  window->ShowTopic(0);
  ShowWindow(handle, SW_MINIMIZE);
  SetActiveWindow(m_caller);
  // SamePath ignores the case of ASCII letters, so OpenFile hands back the window it has without
  // loading the file again. BringForward then restores it from its icon.
  ASSERT_TRUE(WinHelp(m_caller, "sample.hlp", HELP_CONTENTS, 0));
  EXPECT_EQ(OpenHelpWindow(), window);
  EXPECT_EQ(user::LiveWindowCount(), opened);
  EXPECT_FALSE(IsIconic(handle));
  EXPECT_EQ(GetActiveWindow(), handle);
  EXPECT_EQ(CurrentTopicId(), "index");

  // The callers are kept in a set, so both requests from m_caller count once and a single
  // HELP_QUIT empties it. DestroyWindow then leads to WM_NCDESTROY, where the engine lets go of
  // the window.
  ASSERT_TRUE(WinHelp(m_caller, "SAMPLE.HLP", HELP_QUIT, 0));
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(OpenHelpWindow(), nullptr);
  EXPECT_EQ(user::LiveWindowCount(), before);
}

TEST_F(HelpWindowTest, StaysUntilTheLastCallerQuits) {
  const HWND other = CreateWindow("STATIC", "Other", WS_OVERLAPPED, 0, 0, 50, 50, HWND(), HMENU(),
                                  HINSTANCE(), nullptr);
  ASSERT_TRUE(WinHelp(m_caller, "SAMPLE.HLP", HELP_INDEX, 0));
  ASSERT_TRUE(WinHelp(other, "SAMPLE.HLP", HELP_CONTEXT, 7));
  EXPECT_EQ(CurrentTopicId(), "first");
  // HELP_QUIT is handled before the file name is looked at, so null will do. Only m_caller leaves
  // the set; the other window still holds Help open.
  WinHelp(m_caller, nullptr, HELP_QUIT, 0);
  EXPECT_NE(OpenHelpWindow(), nullptr);
  WinHelp(other, nullptr, HELP_QUIT, 0);
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

TEST_F(HelpWindowTest, ContextNumbersForceFileAndRefusedCommands) {
  WriteFile(m_machine.Program() / "OTHER.HLP", "@topic other Other\n");
  ASSERT_TRUE(WinHelp(m_caller, "SAMPLE.HLP", HELP_CONTEXT, 7));
  EXPECT_EQ(CurrentTopicId(), "first");
  // HELP_FORCEFILE leaves the file shown where it is, and opens another at its contents.
  ASSERT_TRUE(WinHelp(m_caller, "SAMPLE.HLP", HELP_FORCEFILE, 0));
  EXPECT_EQ(CurrentTopicId(), "first");
  // WinHelp notes the old path before OpenFile changes it; the difference between the two is what
  // makes it show the contents here.
  ASSERT_TRUE(WinHelp(m_caller, "OTHER.HLP", HELP_FORCEFILE, 0));
  EXPECT_EQ(CurrentTopicId(), "other");
  // Turned down before any file is searched for, so no message box appears and no Enter has to be
  // queued. A null name is treated as an empty one.
  EXPECT_FALSE(WinHelp(m_caller, "OTHER.HLP", HELP_KEY, 0));
  EXPECT_FALSE(WinHelp(m_caller, "", HELP_INDEX, 0));
  EXPECT_FALSE(WinHelp(m_caller, nullptr, HELP_INDEX, 0));
}

TEST_F(HelpWindowTest, AnUnknownContextNumberIsReportedAndOpensNoWindow) {
  std::string caption;
  // The message box runs its own loop inside WinHelp and holds up the call until it is answered.
  // Both steps must be queued beforehand: one reads the caption while the box is active, the other
  // closes it.
  m_screen.Then([&] { caption = Caption(GetActiveWindow()); });
  m_screen.KeyPress(VK_RETURN);
  // The file is loaded and its window made before the number is looked up; as no window was
  // showing before, WinHelp destroys this one again.
  EXPECT_FALSE(WinHelp(m_caller, "SAMPLE.HLP", HELP_CONTEXT, 99));
  EXPECT_EQ(caption, "Help");
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

TEST_F(HelpWindowTest, ClickingALinkShowsItsTopicAndBackReturns) {
  // WinHelp cuts the name at '>', so "main" plays no part in finding the file.
  ASSERT_TRUE(WinHelp(m_caller, "SAMPLE.HLP>main", HELP_INDEX, 1));
  // Passed as a function, so the position can be worked out when the click is due, from the topic
  // then shown.
  m_screen.ClickAt([] { return LinkOnScreen(0); });
  std::string afterClick;
  m_screen.Then([&] { afterClick = CurrentTopicId(); });
  m_screen.ClickAt([] { return ButtonOnScreen(HelpButton::Back); });
  std::string afterBack;
  m_screen.Then([&] { afterBack = CurrentTopicId(); });
  // In "first": the second link leads to "first" itself, the first to the index.
  m_screen.ClickAt([] { return ButtonOnScreen(HelpButton::Next); });
  m_screen.Then([] { EXPECT_EQ(CurrentTopicId(), "index"); });  // there is no topic after the index
  m_screen.ClickAt([] { return ButtonOnScreen(HelpButton::Previous); });
  m_screen.Then([] { EXPECT_EQ(CurrentTopicId(), "first"); });
  m_screen.ClickAt([] { return ButtonOnScreen(HelpButton::Contents); });
  RunSteps(m_screen);
  EXPECT_EQ(afterClick, "first");
  EXPECT_EQ(afterBack, "index");
  EXPECT_EQ(CurrentTopicId(), "index");
}

TEST_F(HelpWindowTest, TabChoosesALinkAndEnterFollowsIt) {
  ASSERT_TRUE(WinHelp(m_caller, "SAMPLE.HLP", HELP_CONTEXT, 7));
  ASSERT_EQ(CurrentTopicId(), "first");
  m_screen.KeyPress(VK_TAB);
  m_screen.KeyPress(VK_TAB);
  m_screen.Then([] { EXPECT_EQ(OpenHelpWindow()->FocusedLink(), 1); });
  m_screen.ShiftKeyPress(VK_TAB);  // back to "the index"
  m_screen.Then([] { EXPECT_EQ(OpenHelpWindow()->FocusedLink(), 0); });
  m_screen.KeyPress(VK_RETURN);
  std::string afterEnter;
  m_screen.Then([&] { afterEnter = CurrentTopicId(); });
  // Backspace does the work of the Back button, returning from the index to "first".
  m_screen.KeyPress(VK_BACK);
  RunSteps(m_screen);
  EXPECT_EQ(afterEnter, "index");
  EXPECT_EQ(CurrentTopicId(), "first");
}

TEST_F(HelpWindowTest, LongTopicsScrollByLinesAndPages) {
  std::string file = "@topic long A Long Topic\n";
  for (int i = 1; i <= 120; ++i) file += "Paragraph number " + std::to_string(i) + ".\n\n";
  file += "The end: {back to the start|long}\n";
  WriteFile(m_machine.Program() / "LONG.HLP", file);
  ASSERT_TRUE(WinHelp(m_caller, "LONG.HLP", HELP_INDEX, 0));
  HelpWindow& window = *OpenHelpWindow();
  int low = 0;
  int high = 0;
  GetScrollRange(window.Handle(), SB_VERT, &low, &high);
  EXPECT_GT(high, 100);

  m_screen.KeyPress(VK_DOWN);
  int line = 0;
  m_screen.Then([&] { line = window.ScrollTop(); });
  m_screen.KeyPress(VK_NEXT);
  int page = 0;
  // Measured from the top, so page holds one line step and one page step.
  m_screen.Then([&] { page = window.ScrollTop(); });
  m_screen.KeyPress(VK_END);
  m_screen.Then([&] { EXPECT_EQ(GetScrollPos(window.Handle(), SB_VERT), high); });
  m_screen.KeyPress(VK_HOME);
  m_screen.Then([&] { EXPECT_EQ(window.ScrollTop(), 0); });
  // Tab to the only link, at the very end: the text scrolls to show it.
  m_screen.KeyPress(VK_TAB);
  RunSteps(m_screen);
  EXPECT_GT(line, 0);
  // Asks for a page step of more than four lines, as one line step is already in page.
  EXPECT_GT(page, 5 * line);
  EXPECT_EQ(page % line, 0);
  EXPECT_EQ(window.FocusedLink(), 0);
  // LinkPoint has a value only for a link in view. Home had put the text back at 0, so Tab must
  // have scrolled down.
  EXPECT_TRUE(window.LinkPoint(0));
}

struct Refusal {
  const char* name;
  std::string bytes;  // empty: no file at all
  std::string message;
};

class HelpRefusalTest : public HelpWindowTest, public testing::WithParamInterface<Refusal> {};

TEST_P(HelpRefusalTest, ReportsTheFileAndOpensNoWindow) {
  const Refusal& refusal = GetParam();
  if (!refusal.bytes.empty()) WriteFile(m_machine.Program() / "BAD.HLP", refusal.bytes);
  std::string caption;
  std::string texts;
  m_screen.Then([&] {
    caption = Caption(GetActiveWindow());
    // Joined with blanks, so a message drawn as several lines broken between words is still found
    // whole.
    for (const gdi::DrawnText& drawn : gdi::TakeDrawnTexts()) texts += drawn.text + " ";
  });
  m_screen.KeyPress(VK_RETURN);
  // Discards what was drawn earlier; this has to come before WinHelp, whose message box runs the
  // step that collects the texts.
  gdi::TakeDrawnTexts();
  EXPECT_FALSE(WinHelp(m_caller, "BAD.HLP", HELP_INDEX, 0));
  EXPECT_EQ(caption, "Help");
  EXPECT_NE(texts.find(refusal.message), std::string::npos) << texts;
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

// WinHelp has one wording for a file not found and another for every other load failure, which the
// last three cases share. The run of spaces is one byte over the size limit.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpRefusalTest,
    testing::Values(Refusal{"missing", "", "Cannot find the help file BAD.HLP."},
                    Refusal{"binary", Fixture("binary.hlp"), "BAD.HLP is not a valid help file."},
                    Refusal{"truncated", Fixture("truncated.hlp"),
                            "BAD.HLP is not a valid help file."},
                    Refusal{"too_large", std::string(kMaxHelpFileBytes + 1, ' '),
                            "BAD.HLP is not a valid help file."}),
    [](const testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST_F(HelpWindowTest, LooksInTheProgramsDirectoryThenWindowsThenPath) {
  // The titles differ while the topics are alike, so the caption alone tells which copy was
  // opened.
  WriteFile(m_machine.Program() / "ORDER.HLP", "@title Beside the program\n@topic a A\n");
  WriteFile(m_machine.Windows() / "ORDER.HLP", "@title In Windows\n@topic a A\n");
  WriteFile(m_machine.Windows() / "INWIN.HLP", "@title Only in Windows\n@topic a A\n");
  WriteFile(m_machine.Root() / "DOS" / "ONPATH.HLP", "@title On the path\n@topic a A\n");
  ASSERT_TRUE(WinHelp(m_caller, "ORDER.HLP", HELP_INDEX, 0));
  const HWND handle = OpenHelpWindow()->Handle();
  EXPECT_EQ(Caption(handle), "Beside the program");
  // Another file replaces the one shown, in the same window.
  ASSERT_TRUE(WinHelp(m_caller, "INWIN.HLP", HELP_INDEX, 0));
  EXPECT_EQ(Caption(handle), "Only in Windows");
  ASSERT_TRUE(WinHelp(m_caller, "ONPATH.HLP", HELP_INDEX, 0));  // C:\DOS is on the PATH
  EXPECT_EQ(Caption(handle), "On the path");
  // A full path reaches the copy that the one in the program's directory had hidden from the
  // search.
  ASSERT_TRUE(WinHelp(m_caller, "C:\\WINDOWS\\ORDER.HLP", HELP_INDEX, 0));
  EXPECT_EQ(Caption(handle), "In Windows");
  EXPECT_EQ(OpenHelpWindow()->Handle(), handle);
}

// The help window as a user sees it, written as a PNG when
// TELRA_HELP_SNAPSHOT names a file (to look at, not compared).
TEST_F(HelpWindowTest, SnapshotOfTheProgramsHelp) {
  const char* snapshot = std::getenv("TELRA_HELP_SNAPSHOT");
  WriteFile(m_machine.Program() / "DAVEDEZ.HLP",
            telra_testing::ReadFile(telra_testing::SourcePath("res/DAVEDEZ.HLP")));
  ASSERT_TRUE(WinHelp(m_caller, "DAVEDEZ.HLP", HELP_INDEX, 1));
  m_screen.KeyPress(VK_TAB);
  m_screen.KeyPress(VK_TAB);
  m_screen.Wait(100);
  RunSteps(m_screen);
  EXPECT_EQ(Caption(OpenHelpWindow()->Handle()), "Kestrane Telra Clock Help");
  // Without the variable the caption is still checked; only the picture is left out.
  if (snapshot != nullptr) {
    EXPECT_TRUE(gdi::WritePng(m_screen.Host().Screen(), snapshot));
  }
}

}  // namespace
}  // namespace help
