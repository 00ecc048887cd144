// Messages reach the member that the class's response table names for them:
// by message number, by command number (menu item or accelerator), by the
// id of the child that notifies, or reflected to the notifying child's own
// object; what no response answers reaches default processing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/list_box.h"
#include "platform/framework/tests/test_machine.h"
#include "platform/framework/window.h"

namespace {

using framework::Message;
using Log = std::vector<std::string>;

// A list box that answers its own double-clicks when its parent does not.
class ReflectingListBox : public framework::ListBox {
 public:
  ReflectingListBox(framework::Window* parent, int id, Log* log)
      : ListBox(parent, id, 0, 0, 50, 50), m_log(log) {}

 protected:
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {
        framework::OnNotification(LBN_DBLCLK, &ReflectingListBox::DoubleClicked)};
    return kTable;
  }

 private:
  void DoubleClicked(Message& message) {
    // The first number is the object's own id, the second the id carried by the message. They
    // agree only if the notification was reflected to the list that sent it.
    m_log->push_back("list " + std::to_string(Id()) + " double-click from " +
                     std::to_string(message.wParam));
  }

  Log* m_log;
};

class RespondingWindow : public framework::Window {
 public:
  explicit RespondingWindow(Log* log) : Window(nullptr, "Responding"), m_log(log) {
    // Only the objects are made here; their system windows appear when the parent is created, so
    // the handles can be read only after Create().
    m_list101 = MakeChild<ReflectingListBox>(101, log);
    m_list102 = MakeChild<ReflectingListBox>(102, log);
  }

  framework::WindowRef<ReflectingListBox> m_list101;
  framework::WindowRef<ReflectingListBox> m_list102;

 protected:
  framework::ResponseTable Responses() const override {
    // List 101 has a child response and list 102 has none, so the same double-click can be shown
    // stopping at the parent for one and being reflected for the other.
    static const framework::Response kTable[] = {
        framework::OnMessage(WM_USER + 7, &RespondingWindow::UserMessage),
        framework::OnMessage(WM_HSCROLL, &RespondingWindow::Scroll),
        framework::OnMessage(WM_SYSCOMMAND, &RespondingWindow::SystemCommand),
        framework::OnCommand(300, &RespondingWindow::Help),
        framework::OnChild(101, &RespondingWindow::ListNotification)};
    return kTable;
  }

 private:
  void UserMessage(Message& message) {
    m_log->push_back("user message " + std::to_string(message.wParam));
    message.result = 42;
  }
  void Scroll(Message& message) {
    // For a scroll from a control, the control's handle is in the high word of lParam; the test
    // packs it as MAKELPARAM(0, list101).
    m_log->push_back(std::string("scroll ") +
                     (message.Control() == m_list101->HWnd() ? "from list 101" : "from elsewhere"));
  }
  void SystemCommand(Message& message) {
    if (message.wParam == 150) {
      m_log->push_back("system command 150");
      return;
    }
    // Naming WM_SYSCOMMAND in the table catches every system command, so all but 150 must be
    // handed on; without this, SC_CLOSE would no longer close the window.
    DefaultProcessing(message);
  }
  void Help(Message&) { m_log->push_back("command 300"); }
  void ListNotification(Message& message) {
    m_log->push_back("child 101 code " + std::to_string(message.NotificationCode()));
  }

  Log* m_log;
};

class ResponseTableTest : public framework_test::MachineTest {};

TEST_F(ResponseTableTest, EachKindOfKeyReachesItsMember) {
  Log log;
  RespondingWindow window(&log);
  ASSERT_TRUE(window.Create());
  // A WM_COMMAND here carries the control's handle in the low word of lParam, so the handle is
  // narrowed to 16 bits.
  const WORD list101 = static_cast<WORD>(window.m_list101->HWnd().value);
  const WORD list102 = static_cast<WORD>(window.m_list102->HWnd().value);
  // A zero low word marks a command that comes from no control. A list whose handle narrowed to
  // zero would make the child cases below look like menu commands.
  ASSERT_NE(list101, 0);
  ASSERT_NE(list102, 0);

  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* expected;  // empty: nothing answers
  };
  // In the WM_COMMAND rows wParam is the id and lParam holds the control's handle (low word) and
  // the notification code (high word). With wParam 101, a handle selects the child response and
  // zero selects a command, which has no entry. With wParam 300 it is the other way round: zero
  // reaches Help, while a handle makes 300 an unanswered child id.
  const Case cases[] = {
      {"message by number", WM_USER + 7, 5, 0, "user message 5"},
      {"menu command", WM_COMMAND, 300, 0, "command 300"},
      {"accelerator command", WM_COMMAND, 300, MAKELPARAM(0, 1), "command 300"},
      {"child notification by id", WM_COMMAND, 101, MAKELPARAM(list101, LBN_SELCHANGE),
       "child 101 code 1"},
      {"the parent's child response comes before reflection", WM_COMMAND, 101,
       MAKELPARAM(list101, LBN_DBLCLK), "child 101 code 2"},
      {"reflected to the child that sent it", WM_COMMAND, 102, MAKELPARAM(list102, LBN_DBLCLK),
       "list 102 double-click from 102"},
      {"a code the child does not answer", WM_COMMAND, 102, MAKELPARAM(list102, LBN_SELCHANGE), ""},
      {"a command is not a child id", WM_COMMAND, 101, 0, ""},
      {"a child id is not a command", WM_COMMAND, 300, MAKELPARAM(list102, 0), ""},
      {"scroll from a child goes to the message response", WM_HSCROLL, SB_LINEDOWN,
       MAKELPARAM(0, list101), "scroll from list 101"},
      {"a response that passes on some values", WM_SYSCOMMAND, 150, 0, "system command 150"},
  };
  for (const Case& c : cases) {
    log.clear();
    SendMessage(window.HWnd(), c.message, c.wParam, c.lParam);
    // An unanswered message must leave an empty log, which differs from a log holding one empty
    // string.
    const std::vector<std::string> expected =
        c.expected[0] == '\0' ? Log{} : Log{std::string(c.expected)};
    EXPECT_EQ(log, expected) << c.what;
  }
}

TEST_F(ResponseTableTest, TheResponseSetsTheResult) {
  Log log;
  RespondingWindow window(&log);
  ASSERT_TRUE(window.Create());
  // SendMessage returns what the response stored in message.result.
  EXPECT_EQ(SendMessage(window.HWnd(), WM_USER + 7, 0, 0), 42);
}

TEST_F(ResponseTableTest, UnansweredMessagesReachDefaultProcessing) {
  Log log;
  RespondingWindow window(&log);
  ASSERT_TRUE(window.Create());

  // WM_SETTEXT has no response: DefWindowProc stores the caption.
  SendMessage(window.HWnd(), WM_SETTEXT, 0, LParamFromPointer("Renamed"));
  char caption[32] = {};
  GetWindowText(window.HWnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Renamed");

  // A system command the response passes on works as usual: SC_CLOSE
  // becomes WM_CLOSE and the window goes.
  const HWND handle = window.HWnd();
  // SC_CLOSE is not 150, so the response hands it on without logging. The handle was saved because
  // the object loses its own when the window goes.
  SendMessage(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(IsWindow(handle));
  // The window object is a local of the test, so it is still there to be asked and now has no
  // handle.
  EXPECT_FALSE(window.HWnd());
}

}  // namespace
