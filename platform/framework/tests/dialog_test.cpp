// Dialog objects run modally through the application object: built from a
// named template (any case), set up with their controls, answered by child
// id, ended by the default OK and Cancel (or the Close command and the Enter
// key), freed afterwards; the caller's timers keep firing meanwhile.
#include "platform/framework/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/framework/application.h"
#include "platform/framework/list_box.h"
#include "platform/framework/tests/test_machine.h"
#include "platform/user/resources.h"
#include "platform/user/window_system.h"

namespace {

using framework::Message;
using framework::WindowRef;

constexpr int kListId = 1017;
constexpr UINT kEndTimer = 5;

void RegisterTestDialog() {
  user::DialogTemplate dialog;
  dialog.caption = "Test Dialog";
  dialog.x = 20;
  dialog.y = 20;
  dialog.width = 150;
  dialog.height = 100;
  dialog.controls = {
      {user::ControlKind::ListBox, kListId, "", 5, 5, 100, 50,
       LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
      {user::ControlKind::Button, IDOK, "OK", 5, 70, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {user::ControlKind::Button, IDCANCEL, "Cancel", 60, 70, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  user::RegisterDialogTemplate("TESTDLG", std::move(dialog));
}

// The window behind the dialog: it counts its own timer's ticks.
class OwnerWindow : public framework::Window {
 public:
  OwnerWindow() : Window(nullptr, "Owner") {}
  int ticks = 0;

 protected:
  void SetupWindow() override {
    Window::SetupWindow();
    SetTimer(HWnd(), 1, 100, nullptr);
  }
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {
        framework::OnMessage(WM_TIMER, &OwnerWindow::Tick)};
    return kTable;
  }

 private:
  void Tick(Message&) { ++ticks; }
};

// A dialog with a bound list box; half a second after set-up its timer
// ends it the way the test asks.
class TestDialog : public framework::Dialog {
 public:
  TestDialog(Window* parent, const char* resource, std::function<void(TestDialog&)> end,
             WindowRef<TestDialog>* self)
      : Dialog(parent, resource), m_end(std::move(end)) {
    list = MakeChild<framework::ListBox>(kListId);
    *self = WindowRef<TestDialog>(*this);
  }

  WindowRef<framework::ListBox> list;
  int countAtSetUp = -1;
  std::string selectionAtOk;

 protected:
  void SetupWindow() override {
    Dialog::SetupWindow();
    list->AddString("Gamma");
    list->AddString("Alpha");
    list->AddString("Beta");
    list->SetSelIndex(1);
    countAtSetUp = list->GetCount();
    SetTimer(HWnd(), kEndTimer, 500, nullptr);
  }
  void Ok(Message& message) override {
    char text[16] = {};
    list->GetSelString(text, sizeof text);
    selectionAtOk = text;
    Dialog::Ok(message);
  }
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {framework::OnMessage(WM_TIMER, &TestDialog::Tick)};
    return kTable;
  }

 private:
  void Tick(Message& message) {
    if (message.wParam != kEndTimer) return;
    KillTimer(HWnd(), kEndTimer);
    m_end(*this);
  }

  std::function<void(TestDialog&)> m_end;
};

class DialogTest : public framework_test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    RegisterTestDialog();
    ASSERT_TRUE(m_owner.Create());
  }

  // Runs a TestDialog from `resource` that ends through `end`; returns its
  // result and keeps what it saw.
  int Run(const char* resource, std::function<void(TestDialog&)> end) {
    auto dialog = std::make_unique<TestDialog>(&m_owner, resource, std::move(end), &m_dialog);
    const int ticksBefore = m_owner.ticks;
    const int result = m_application.ExecDialog(std::move(dialog));
    m_ownerTicksDuring = m_owner.ticks - ticksBefore;
    return result;
  }

  framework::Application m_application{"Test", HINSTANCE(), SW_SHOWNORMAL};
  OwnerWindow m_owner;
  WindowRef<TestDialog> m_dialog;
  int m_ownerTicksDuring = 0;
};

TEST_F(DialogTest, EachWayOfEndingGivesItsResult) {
  struct Case {
    const char* what;
    std::function<void(TestDialog&)> end;
    int expected;
  };
  const Case cases[] = {
      {"the default OK response", [](TestDialog& d) { SendMessage(d.HWnd(), WM_COMMAND, IDOK, 0); },
       IDOK},
      {"the Cancel button",
       [](TestDialog& d) {
         const HWND button = GetDlgItem(d.HWnd(), IDCANCEL);
         SendMessage(d.HWnd(), WM_COMMAND, IDCANCEL,
                     MAKELPARAM(static_cast<WORD>(button.value), BN_CLICKED));
       },
       IDCANCEL},
      {"the Close command of its system menu",
       [](TestDialog& d) { PostMessage(d.HWnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
      {"WM_CLOSE", [](TestDialog& d) { PostMessage(d.HWnd(), WM_CLOSE, 0, 0); }, IDCANCEL},
      {"the Enter key", [this](TestDialog&) { QueueKey(VK_RETURN); }, IDOK},
      {"the Escape key", [this](TestDialog&) { QueueKey(VK_ESCAPE); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run("TESTDLG", c.end), c.expected) << c.what;
    EXPECT_TRUE(m_dialog.Expired()) << c.what << ": the object is freed";
    EXPECT_EQ(user::LiveWindowCount(), 1u) << c.what << ": only the owner is left";
  }
}

TEST_F(DialogTest, SetUpFindsTheControlsAndTimersKeepFiring) {
  std::string selection;
  int count = -1;
  const int result = Run("testdlg", [&](TestDialog& d) {
    count = d.countAtSetUp;
    SendMessage(d.HWnd(), WM_COMMAND, IDOK, 0);
    selection = d.selectionAtOk;
  });
  EXPECT_EQ(result, IDOK) << "the name matches without regard to case";
  EXPECT_EQ(count, 3);
  EXPECT_EQ(selection, "Alpha") << "an unsorted list keeps the order added";
  EXPECT_GE(m_ownerTicksDuring, 4) << "the owner's 100 ms timer ran behind the dialog";
}

// The program's own response to the OK button replaces the default one.
class OwnOkDialog : public TestDialog {
 public:
  OwnOkDialog(Window* parent, bool* ran, WindowRef<TestDialog>* self)
      : TestDialog(
            parent, "TESTDLG", [](TestDialog&) {}, self),
        m_ran(ran) {}

 protected:
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {framework::OnChild(IDOK, &OwnOkDialog::OkButton)};
    return kTable;
  }

 private:
  void OkButton(Message&) {
    *m_ran = true;
    EndDialog(HWnd(), 0);
  }

  bool* m_ran;
};

TEST_F(DialogTest, AChildResponseToOkReplacesTheDefault) {
  bool ran = false;
  // The Enter key presses the default button, OK, as soon as the dialog waits.
  QueueKey(VK_RETURN);
  const int result =
      m_application.ExecDialog(std::make_unique<OwnOkDialog>(&m_owner, &ran, &m_dialog));
  EXPECT_TRUE(ran);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(m_dialog.Expired());
}

TEST_F(DialogTest, AMissingTemplateGivesMinusOneAndFreesTheObject) {
  EXPECT_EQ(Run("NOSUCHDLG", [](TestDialog&) {}), -1);
  EXPECT_TRUE(m_dialog.Expired());
  EXPECT_EQ(user::LiveWindowCount(), 1u);
}

}  // namespace

// A modeless dialog made by its owner's set-up: the application's loop lets
// it see its keys, so Enter reaches its OK, which frees it; it then closes
// the main window to end the run.
class ModelessDialog : public framework::Dialog {
 public:
  explicit ModelessDialog(Window* parent) : Dialog(parent, "TESTDLG") {}

 protected:
  void Ok(Message& message) override {
    const HWND owner = Parent()->HWnd();
    Dialog::Ok(message);
    PostMessage(owner, WM_CLOSE, 0, 0);
  }
};

class ModelessOwner : public framework::Window {
 public:
  explicit ModelessOwner(WindowRef<ModelessDialog>* dialog)
      : Window(nullptr, "Owner"), m_dialog(dialog) {}

 protected:
  void SetupWindow() override {
    Window::SetupWindow();
    *m_dialog = MakeChild<ModelessDialog>();
    // The template has no WS_VISIBLE: a modeless dialog is shown by its maker.
    ShowWindow((*m_dialog)->HWnd(), SW_SHOW);
    // Ends a run that the dialog fails to end, so the test fails, not hangs.
    SetTimer(HWnd(), 1, 5000, nullptr);
  }
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {
        framework::OnMessage(WM_TIMER, &ModelessOwner::GiveUp)};
    return kTable;
  }

 private:
  void GiveUp(Message&) { PostQuitMessage(1); }

  WindowRef<ModelessDialog>* m_dialog;
};

class ModelessApplication : public framework::Application {
 public:
  explicit ModelessApplication(WindowRef<ModelessDialog>* dialog)
      : Application("Modeless", HINSTANCE(), SW_SHOWNORMAL), m_dialog(dialog) {}

 protected:
  void InitMainWindow() override { SetMainWindow(std::make_unique<ModelessOwner>(m_dialog)); }

 private:
  WindowRef<ModelessDialog>* m_dialog;
};

TEST_F(DialogTest, AModelessDialogGetsItsKeysThroughTheApplicationsLoop) {
  WindowRef<ModelessDialog> dialog;
  ModelessApplication application(&dialog);
  application.Initialize();
  ASSERT_TRUE(dialog);
  const HWND handle = dialog->HWnd();
  EXPECT_TRUE(IsWindowVisible(handle));
  EXPECT_TRUE(IsWindowEnabled(application.MainWindowHandle()))
      << "a modeless dialog leaves its owner enabled";

  SetActiveWindow(handle);
  QueueKey(VK_RETURN);
  EXPECT_EQ(application.Run(), 0);
  EXPECT_TRUE(dialog.Expired());
  EXPECT_FALSE(IsWindow(handle));
}
