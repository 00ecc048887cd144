// The host's close request while modal loops run: message boxes answer as
// Escape would, dialogs are cancelled, menus close and a move is undone,
// and then the main window gets its Close, enabled and alone on the screen.
// The session's end closes the same way, and GetSystemMetrics says so.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/user/tests/dialog_targets.h"
#include "platform/user/tests/dialog_test_dialog.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"

namespace user {
namespace {

constexpr UINT kOpenBox = WM_USER;  // wParam: the box's type
constexpr UINT kOpenDialog = WM_USER + 1;

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

int ShownTopLevelWindows() {
  int shown = 0;
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window;
       window = GetWindow(window, GW_HWNDNEXT)) {
    shown += IsWindowVisible(window) ? 1 : 0;
  }
  return shown;
}

// A dialog that asks a question as soon as it is up.
BOOL AskingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      PostMessage(dialog, kOpenBox, MB_OKCANCEL, 0);
      return TRUE;
    case kOpenBox:
      Events().push_back("box " + std::to_string(MessageBox(dialog, "Sure?", "Box", wParam)));
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDCANCEL) {
        Events().push_back("dialog cancelled");
        EndDialog(dialog, IDCANCEL);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

RECT g_closedAt;

LRESULT MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kOpenBox:
      Events().push_back("box " + std::to_string(MessageBox(window, "Zone", "Box", wParam)));
      return 0;
    case kOpenDialog:
      Events().push_back("dialog " + std::to_string(DialogBox(HINSTANCE(), "CONTROLTEST", window,
                                                              AskingDialogProc)));
      return 0;
    case WM_CLOSE:
      Events().push_back(GetSystemMetrics(SM_SHUTTINGDOWN) != 0 ? "close, session ending"
                                                                : "close");
      EXPECT_TRUE(IsWindowEnabled(window));
      EXPECT_FALSE(MenuIsOpen());
      EXPECT_EQ(ShownTopLevelWindows(), 1);
      GetWindowRect(window, &g_closedAt);
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class CloseRequestTest : public ::testing::Test {
 protected:
  static constexpr RECT kPlace{10, 10, 310, 210};

  CloseRequestTest() {
    testing::RegisterTestDialog();
    Events().clear();
  }

  static HWND MakeMain() {
    return testing::MakeOwnerWindow("CloseRequestMain", MainProc, "Main", kPlace);
  }

  void RequestClose() {
    m_machine.Then([this] { m_machine.RequestClose(); });
  }

  void AltSpace() { m_machine.AltKeyPress(VK_SPACE); }

  // The program's own loop, until the main window has gone.
  static void RunProgram() {
    MSG message;
    while (GetMessage(&message, HWND(), 0, 0)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }

  telra_testing::Machine m_machine;
};

TEST_F(CloseRequestTest, AMessageBoxGivesItsEscapeAnswerOrCancel) {
  struct Case {
    UINT type;
    int answer;
  };
  for (const Case c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDCANCEL}, Case{MB_YESNO, IDCANCEL}}) {
    SCOPED_TRACE(c.type);
    Events().clear();
    PostMessage(MakeMain(), kOpenBox, c.type, 0);
    m_machine.Then([] { EXPECT_EQ(GetWindowTextLength(GetActiveWindow()), 3); });  // "Box"
    RequestClose();
    RunProgram();
    EXPECT_EQ(Events(), (std::vector<std::string>{"box " + std::to_string(c.answer), "close"}));
  }
  EXPECT_TRUE(m_machine.Finished());
}

TEST_F(CloseRequestTest, ABoxOverADialogEndsFirstThenTheDialogIsCancelled) {
  PostMessage(MakeMain(), kOpenDialog, 0, 0);
  m_machine.Then([] { EXPECT_EQ(ShownTopLevelWindows(), 3); });
  RequestClose();
  RunProgram();
  EXPECT_EQ(Events(), (std::vector<std::string>{"box 2", "dialog cancelled", "dialog 2", "close"}));
}

TEST_F(CloseRequestTest, AnOpenMenuClosesChoosingNothing) {
  MakeMain();
  AltSpace();
  m_machine.Then([] { EXPECT_TRUE(MenuIsOpen()); });
  RequestClose();
  RunProgram();
  EXPECT_EQ(Events(), (std::vector<std::string>{"close"}));
}

TEST_F(CloseRequestTest, AKeyboardMoveIsUndone) {
  MakeMain();
  AltSpace();
  m_machine.KeyPress('M');
  m_machine.KeyPress(VK_RIGHT);
  m_machine.KeyPress(VK_DOWN);
  m_machine.Then([] {
    RECT now;
    GetWindowRect(GetActiveWindow(), &now);
    EXPECT_EQ(now.left, kPlace.left + 8);
  });
  RequestClose();
  RunProgram();
  EXPECT_EQ(Events(), (std::vector<std::string>{"close"}));
  EXPECT_EQ(g_closedAt.left, kPlace.left);
  EXPECT_EQ(g_closedAt.top, kPlace.top);
}

// The windows of a window's own Close: each opens boxes and dialogs it
// owns on request and notes its close; the main window's end ends the run.
LRESULT OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  char caption[16] = {};
  if (message == kOpenBox || message == kOpenDialog || message == WM_CLOSE) {
    GetWindowText(window, caption, sizeof caption);
  }
  switch (message) {
    case kOpenBox:
      Events().push_back(std::string(caption) + " box " +
                         std::to_string(MessageBox(window, "Zone", "Box", wParam)));
      return 0;
    case kOpenDialog:
      Events().push_back(
          std::string(caption) + " dialog " +
          std::to_string(DialogBox(HINSTANCE(), "CONTROLTEST", window, AskingDialogProc)));
      return 0;
    case WM_CLOSE:
      Events().push_back(std::string("close ") + caption);
      EXPECT_TRUE(IsWindowEnabled(window)) << caption;
      break;
    case WM_DESTROY:
      if (MainWindow() == window) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(CloseRequestTest, AWindowsCloseEndsTheBoxesAndDialogsItOwnsFirst) {
  // Main owns Popup; Other stands apart. `opener` opens what `kind` says;
  // then Main's Close comes, by its system menu's command or Alt+F4.
  struct Case {
    const char* what;
    const char* opener;
    UINT kind;
    bool altF4;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"a box of its own", "Main", kOpenBox, false, {"Main box 1", "close Main"}},
      {"a box of the popup it owns, Alt+F4 on it while it has the keyboard",
       "Popup",
       kOpenBox,
       true,
       {"Popup box 1", "close Main"}},
      {"a dialog with its own box up",
       "Main",
       kOpenDialog,
       false,
       {"box 2", "dialog cancelled", "Main dialog 2", "close Main"}},
      // The other window's box stays up: it ends only with the run.
      {"a box of another window", "Other", kOpenBox, false, {"close Main", "Other box 0"}},
  };
  for (const Case& c : cases) {
    Events().clear();
    std::map<std::string, HWND> windows;
    windows["Main"] = testing::MakeOwnerWindow("CloseOwnedMain", OwnerProc, "Main", kPlace);
    windows["Popup"] =
        CreateWindow("CloseOwnedMain", "Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 350, 10, 100,
                     80, windows["Main"], HMENU(), HINSTANCE(), nullptr);
    windows["Other"] = CreateWindow("CloseOwnedMain", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    350, 200, 100, 80, HWND(), HMENU(), HINSTANCE(), nullptr);
    PostMessage(windows[c.opener], c.kind, MB_OK, 0);
    const HWND main = windows["Main"];
    m_machine.Then([main, &c] {
      if (!c.altF4) {
        PostMessage(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
      }
      // A click on its caption gives the main window the keyboard.
      ASSERT_TRUE(IsWindowEnabled(main)) << c.what;
      SetActiveWindow(main);
    });
    if (c.altF4) m_machine.AltKeyPress(VK_F4);
    RunProgram();
    EXPECT_EQ(Events(), c.events) << c.what;
    EXPECT_FALSE(IsWindow(main)) << c.what;
    DestroyWindow(windows["Other"]);
  }
}

TEST_F(CloseRequestTest, TheSessionsEndClosesAsARequestDoesAndIsTold) {
  PostMessage(MakeMain(), kOpenBox, MB_OKCANCEL, 0);
  m_machine.Then([] { EXPECT_EQ(GetSystemMetrics(SM_SHUTTINGDOWN), 0); });
  m_machine.Then([this] { m_machine.EndSession(); });
  RunProgram();
  EXPECT_EQ(Events(), (std::vector<std::string>{"box 2", "close, session ending"}));
  EXPECT_NE(GetSystemMetrics(SM_SHUTTINGDOWN), 0);
}

// A box the program shows as it ends, when its main window has gone:
// either request still ends it, with its Escape answer.
TEST_F(CloseRequestTest, ABoxWithNoMainWindowLeftEndsOnEitherRequest) {
  const std::function<void(telra_testing::Machine&)> requests[] = {
      [](telra_testing::Machine& machine) { machine.RequestClose(); },
      [](telra_testing::Machine& machine) { machine.EndSession(); },
  };
  for (const auto& request : requests) {
    const HWND main = MakeMain();
    DestroyWindow(main);
    RunProgram();
    m_machine.Then([] { EXPECT_EQ(ShownTopLevelWindows(), 1) << "the box"; });
    m_machine.Then([this, &request] { request(m_machine); });
    EXPECT_EQ(MessageBox(HWND(), "Cannot save", "Box", MB_OK), IDOK);
    EXPECT_TRUE(m_machine.Finished());
  }
}

}  // namespace
}  // namespace user
