// The application object: the main window made, created and shown with the
// start-up show mode; the message loop with accelerator translation against
// the main window; closing the main window (asked through CanClose) frees it
// and ends the loop with the exit code.
#include "platform/framework/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/tests/test_machine.h"
#include "platform/framework/window.h"
#include "platform/user/resources.h"
#include "platform/user/window_system.h"

namespace {

using framework::Message;
using Log = std::vector<std::string>;

// The main window here ends its own run, so a test can call Run() and wait for it to return:
// set-up starts a 100 ms timer, and the third tick posts WM_CLOSE. The application hands its log
// pointer to the window it makes, so the steps of both land in one list in the order they happen.
// Tests that act on the window before the loop call Initialize() first; the others leave that to
// Run(). Each log is declared before its application because the window's destructor still writes
// to it.
class TestMainWindow : public framework::Window {
 public:
  explicit TestMainWindow(Log* log) : Window(nullptr, "Main"), m_log(log) {
    Attributes().x = 20;
    Attributes().y = 20;
    Attributes().width = 300;
    Attributes().height = 200;
  }
  ~TestMainWindow() override {
    // The base part is still whole in this body, so HWnd() can be read; the text tells whether the
    // object goes before its system window or after it.
    m_log->push_back(std::string("destructor, window ") + (IsWindow(HWnd()) ? "exists" : "gone"));
  }

 protected:
  void SetupWindow() override {
    Window::SetupWindow();
    m_log->push_back("set-up");
    SetTimer(HWnd(), 1, 100, nullptr);
  }
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {
        framework::OnMessage(WM_TIMER, &TestMainWindow::Tick),
        framework::OnCommand(300, &TestMainWindow::Help)};
    return kTable;
  }

 private:
  void Tick(Message&) {
    ++m_ticks;
    m_log->push_back("tick " + std::to_string(m_ticks));
    // Posted, not sent, so this response returns before the close is handled. Testing for exactly
    // 3 posts a single close, so a refusal is not followed by a new request at tick 4.
    if (m_ticks == 3) PostMessage(HWnd(), WM_CLOSE, 0, 0);
  }
  void Help(Message& message) {
    m_log->push_back("command 300, lParam high " + std::to_string(message.LParamHigh()));
  }

  Log* m_log;
  int m_ticks = 0;
};

class TestApplication : public framework::Application {
 public:
  TestApplication(Log* log, int showCommand)
      : Application("Test", HINSTANCE(), showCommand), m_log(log) {}

  int refusals = 0;  // closes to refuse before agreeing

 protected:
  void InitMainWindow() override { SetMainWindow(std::make_unique<TestMainWindow>(m_log)); }
  void InitInstance() override {
    Application::InitInstance();
    m_log->push_back(std::string("after the base, main window ") +
                     (IsWindowVisible(MainWindowHandle()) ? "shown" : "hidden"));
  }
  bool CanClose() override {
    // Logged before the decision, so a refused request counts too.
    m_log->push_back("may close?");
    if (refusals > 0) {
      --refusals;
      return false;
    }
    return Application::CanClose();
  }

 private:
  Log* m_log;
};

class ApplicationTest : public framework_test::MachineTest {};

TEST_F(ApplicationTest, StartsShowsRunsAndEndsWhenTheMainWindowCloses) {
  Log log;
  TestApplication application(&log, SW_SHOWNORMAL);
  EXPECT_EQ(application.Run(), 0);
  EXPECT_EQ(log, (Log{"set-up", "after the base, main window shown", "tick 1", "tick 2", "tick 3",
                      "may close?", "destructor, window exists"}));
  EXPECT_EQ(application.MainWindow(), nullptr);
  EXPECT_EQ(user::LiveWindowCount(), 0u);
}

TEST_F(ApplicationTest, TheMainWindowIsShownWithTheStartUpShowMode) {
  Log log;
  TestApplication minimised(&log, SW_SHOWMINIMIZED);
  minimised.Initialize();
  EXPECT_TRUE(IsIconic(minimised.MainWindowHandle()));
  EXPECT_EQ(user::MainWindow(), minimised.MainWindowHandle()) << "the window system knows it";
}

TEST_F(ApplicationTest, ARefusedCloseKeepsTheMainWindow) {
  Log log;
  TestApplication application(&log, SW_SHOWNORMAL);
  application.refusals = 1;
  application.Initialize();
  // SendMessage returns once the close has been answered, so the checks below need no message
  // loop. It takes refusals from 1 to 0, and the close posted at tick 3 is then accepted.
  SendMessage(application.MainWindowHandle(), WM_CLOSE, 0, 0);
  EXPECT_NE(application.MainWindow(), nullptr);
  EXPECT_TRUE(IsWindow(application.MainWindowHandle()));
  EXPECT_EQ(application.Run(), 0) << "the timer's close is agreed to";
  EXPECT_EQ(std::count(log.begin(), log.end(), "may close?"), 2);
}

TEST_F(ApplicationTest, TheExitCodeIsTheQuitMessagesParameter) {
  Log log;
  TestApplication application(&log, SW_SHOWNORMAL);
  application.Initialize();
  // The quit message is already waiting when the loop starts, so Run() need not wait for the
  // timer's close.
  PostQuitMessage(7);
  EXPECT_EQ(application.Run(), 7);
}

TEST_F(ApplicationTest, AcceleratorsAreTranslatedAgainstTheMainWindow) {
  user::RegisterAccelerators("TestKeys", {ACCEL{FVIRTKEY, VK_F1, 300}});
  Log log;
  TestApplication application(&log, SW_SHOWNORMAL);
  // The table was registered as "TestKeys", so this lookup also relies on names matching without
  // regard to case.
  application.SetAccelerators(LoadAccelerators(HINSTANCE(), "testkeys"));
  ASSERT_TRUE(application.Accelerators());
  // The key is queued before the window exists and is handled before the first tick, so its entry
  // is log[2], after the set-up line and the line logged after the base.
  QueueKey(VK_F1);
  EXPECT_EQ(application.Run(), 0);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[2], "command 300, lParam high 1");
}

TEST_F(ApplicationTest, WithoutAMainWindowRunEndsAtOnce) {
  framework::Application bare("Bare", HINSTANCE(), SW_SHOWNORMAL);
  EXPECT_EQ(bare.Run(), framework::kExitNoMainWindow);
}

}  // namespace
