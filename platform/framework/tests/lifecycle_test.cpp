// A window object's life: set-up once the system window exists, paint
// between BeginPaint and EndPaint, the destructor while the system window
// still exists, children created and destroyed with their parent, and an
// object freed when its system window is destroyed by other means.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/tests/test_machine.h"
#include "platform/framework/window.h"

namespace {

using framework::Message;
using framework::Window;
using framework::WindowRef;
using Log = std::vector<std::string>;

// Logs each step of its life with what it sees of its system window.
class LoggingWindow : public Window {
 public:
  LoggingWindow(Window* parent, std::string title, Log* log)
      : Window(parent, std::move(title)), m_log(log) {
    // Only a window with a parent becomes a small captioned popup. It is owned by the parent's
    // system window, not placed inside it, which is why the tests look for GW_OWNER. The
    // attributes must be set before Create() uses them.
    if (parent != nullptr) {
      Attributes().style = WS_POPUP | WS_CAPTION;
      Attributes().x = 10;
      Attributes().y = 10;
      Attributes().width = 100;
      Attributes().height = 80;
    }
  }
  // Title(), HWnd() and Parent() belong to the base part, which is destroyed after this body, so
  // they can still be read here. A window without a parent logs no parent suffix.
  ~LoggingWindow() override {
    Note("destructor, window " + std::string(IsWindow(HWnd()) ? "exists" : "gone") +
         (Parent() != nullptr && IsWindow(Parent()->HWnd()) ? ", parent's exists" : ""));
  }

  HWND seenAtCreate;
  bool mayClose = true;

 protected:
  // Notes stand on both sides of the base call because the base creates the children: a child's
  // own lines fall between the two notes of its parent.
  void SetupWindow() override {
    Note("set-up before base, " + std::string(IsWindow(HWnd()) ? "window exists" : "no window"));
    Window::SetupWindow();
    Note("set-up done");
  }
  void Paint(HDC dc, PAINTSTRUCT& paint) override {
    Note("paint " + std::string(dc ? "with dc" : "without dc") + " " +
         std::to_string(paint.rcPaint.right - paint.rcPaint.left) + "x" +
         std::to_string(paint.rcPaint.bottom - paint.rcPaint.top));
  }
  bool CanClose() override { return mayClose; }
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {
        framework::OnMessage(WM_CREATE, &LoggingWindow::Created)};
    return kTable;
  }

  void Note(const std::string& text) { m_log->push_back(Title() + ": " + text); }

 private:
  void Created(Message& message) {
    // The handle is taken from the message, so a test can check that the object was given the same
    // one.
    seenAtCreate = message.hwnd;
    Note("WM_CREATE");
    // Hands the message on, so that logging it does not replace its normal handling.
    DefaultProcessing(message);
  }

  Log* m_log;
};

// A main window that makes one child popup in its constructor.
class ParentWindow : public LoggingWindow {
 public:
  explicit ParentWindow(Log* log) : LoggingWindow(nullptr, "parent", log) {
    // The parent has no system window yet, so this makes only the child object; its handle stays
    // empty until the parent's set-up. The reference does not own the child.
    child = MakeChild<LoggingWindow>("child", log);
  }
  WindowRef<LoggingWindow> child;

 protected:
  void SetupWindow() override {
    Note(std::string("child before set-up: ") + (child->HWnd() ? "created" : "not created"));
    LoggingWindow::SetupWindow();
    Note(std::string("child after set-up: ") + (child->HWnd() ? "created" : "not created"));
  }
};

class LifecycleTest : public framework_test::MachineTest {};

TEST_F(LifecycleTest, SetUpRunsOnceTheSystemWindowExistsAndCreatesTheChildren) {
  Log log;
  ParentWindow parent(&log);
  ASSERT_TRUE(parent.Create());
  EXPECT_EQ(log, (Log{"parent: WM_CREATE", "parent: child before set-up: not created",
                      "parent: set-up before base, window exists", "child: WM_CREATE",
                      "child: set-up before base, window exists", "child: set-up done",
                      "parent: set-up done", "parent: child after set-up: created"}));
  EXPECT_EQ(parent.seenAtCreate, parent.HWnd());
  EXPECT_EQ(GetWindow(parent.child->HWnd(), GW_OWNER), parent.HWnd());
  EXPECT_TRUE(parent.Create()) << "a second Create does nothing";
  // Still the eight lines listed above: a repeated Create() neither sends WM_CREATE nor runs
  // set-up again.
  EXPECT_EQ(log.size(), 8u);
}

TEST_F(LifecycleTest, PaintRunsBetweenBeginPaintAndEndPaint) {
  Log log;
  LoggingWindow window(nullptr, "window", &log);
  window.Attributes().style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  window.Attributes().width = 200;
  window.Attributes().height = 150;
  ASSERT_TRUE(window.Create());
  // Carries out the first paint now, so that clearing the log leaves only the paint asked for
  // below.
  UpdateWindow(window.HWnd());
  log.clear();

  const RECT part{10, 20, 40, 30};
  InvalidateRect(window.HWnd(), &part, FALSE);
  // UpdateWindow paints at once, without a message loop. The update region runs from 10 to 40
  // across and from 20 to 30 down, hence "30x10" in the log.
  UpdateWindow(window.HWnd());
  EXPECT_EQ(log, Log{"window: paint with dc 30x10"});
  RECT left;
  EXPECT_FALSE(GetUpdateRect(window.HWnd(), &left, FALSE)) << "the paint validated the region";
}

TEST_F(LifecycleTest, TheDestructorRunsBeforeTheSystemWindowsGo) {
  Log log;
  auto parent = std::make_unique<ParentWindow>(&log);
  ASSERT_TRUE(parent->Create());
  // The handles and the reference are copied out first, because the parent's members are gone
  // after reset().
  const HWND parentHandle = parent->HWnd();
  const HWND childHandle = parent->child->HWnd();
  const WindowRef<LoggingWindow> child = parent->child;
  log.clear();

  parent.reset();
  // The program's destructor first, then the framework's part, which frees
  // the children while both system windows exist and then destroys its own.
  EXPECT_EQ(log, (Log{"parent: destructor, window exists",
                      "child: destructor, window exists, parent's exists"}));
  EXPECT_FALSE(IsWindow(parentHandle));
  EXPECT_FALSE(IsWindow(childHandle));
  EXPECT_TRUE(child.Expired());
}

TEST_F(LifecycleTest, AChildDestroyedByOtherMeansIsFreedAndNotActedOn) {
  Log log;
  ParentWindow parent(&log);
  ASSERT_TRUE(parent.Create());
  const WindowRef<LoggingWindow> child = parent.child;
  ASSERT_TRUE(child);
  log.clear();

  // The system window goes first here and the object follows, so the destructor logs "gone". No
  // response of the child is running, so the object is already freed when the call returns.
  DestroyWindow(child->HWnd());
  EXPECT_TRUE(child.Expired());
  EXPECT_EQ(child.Get(), nullptr);
  EXPECT_EQ(log, Log{"child: destructor, window gone, parent's exists"});
  EXPECT_TRUE(IsWindow(parent.HWnd())) << "the parent is not affected";
}

TEST_F(LifecycleTest, ChildrenGoWhenTheirParentIsDestroyedByOtherMeans) {
  Log log;
  auto parent = std::make_unique<ParentWindow>(&log);
  ASSERT_TRUE(parent->Create());
  const WindowRef<LoggingWindow> child = parent->child;
  const HWND childHandle = child->HWnd();

  DestroyWindow(parent->HWnd());
  EXPECT_FALSE(IsWindow(childHandle)) << "an owned popup goes with its owner";
  EXPECT_TRUE(child.Expired());
  // The parent object is held by the test's unique_ptr, so it outlives its system window and is
  // left with an empty handle; only the child object is freed.
  EXPECT_FALSE(parent->HWnd());
}

TEST_F(LifecycleTest, CloseAsksCanCloseThenFreesTheObjectWithItsDestructorFirst) {
  Log log;
  ParentWindow parent(&log);
  ASSERT_TRUE(parent.Create());
  const WindowRef<LoggingWindow> child = parent.child;
  const HWND childHandle = child->HWnd();

  child->mayClose = false;
  SendMessage(childHandle, WM_CLOSE, 0, 0);
  EXPECT_TRUE(child) << "CanClose refused";
  EXPECT_TRUE(IsWindow(childHandle));

  child->mayClose = true;
  log.clear();
  SendMessage(childHandle, WM_CLOSE, 0, 0);
  EXPECT_TRUE(child.Expired());
  EXPECT_FALSE(IsWindow(childHandle));
  // Closing frees the object while its window still exists, the reverse of the order that a direct
  // DestroyWindow gives.
  EXPECT_EQ(log, Log{"child: destructor, window exists, parent's exists"});
}

// A popup that destroys its own system window from inside a response: its
// object must outlive the response and be freed only afterwards.
class SelfDestroyingWindow : public LoggingWindow {
 public:
  using LoggingWindow::LoggingWindow;

 protected:
  // This table is returned alone: the WM_CREATE entry of LoggingWindow is not part of it.
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {
        framework::OnMessage(WM_USER, &SelfDestroyingWindow::DestroyMyself)};
    return kTable;
  }

 private:
  void DestroyMyself(Message& message) {
    DestroyWindow(HWnd());
    Note("still here after DestroyWindow");  // touches the object
    // Written after the window is gone, yet the sender still receives it: SendMessage returns 9 in
    // the test below.
    message.result = 9;
  }
};

TEST_F(LifecycleTest, AnObjectDestroyedInsideItsOwnResponseIsFreedAfterIt) {
  Log log;
  LoggingWindow parent(nullptr, "parent", &log);
  ASSERT_TRUE(parent.Create());
  // The parent already has its system window, so MakeChild creates the popup's window at once,
  // unlike a child made in a constructor.
  const WindowRef<SelfDestroyingWindow> popup =
      parent.MakeChild<SelfDestroyingWindow>("popup", &log);
  ASSERT_TRUE(popup);
  const HWND handle = popup->HWnd();
  log.clear();

  EXPECT_EQ(SendMessage(handle, WM_USER, 0, 0), 9);
  // The order is the point: the response finishes its note before the destructor runs, and both
  // happen before SendMessage returns.
  EXPECT_EQ(log, (Log{"popup: still here after DestroyWindow",
                      "popup: destructor, window gone, parent's exists"}));
  EXPECT_TRUE(popup.Expired());
}

// A popup whose response to WM_USER runs `during` (which may free the
// popup's parent, and with it the popup) and then goes on in the object.
class CallingOutWindow : public LoggingWindow {
 public:
  using LoggingWindow::LoggingWindow;
  std::function<void()> during;

 protected:
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {
        framework::OnMessage(WM_USER, &CallingOutWindow::CallOut)};
    return kTable;
  }

 private:
  void CallOut(Message& message) {
    during();
    Note("still here after the call");  // touches the object
    message.result = 7;
  }
};

TEST_F(LifecycleTest, AnObjectWhoseChildIsInACallIsFreedOnlyAfterTheCall) {
  // The child's call stands for a message box or dialog it runs while its
  // parent's close or destruction comes.
  struct Case {
    const char* what;
    void (*end)(HWND parent);
    Log destructors;
  };
  const Case cases[] = {
      {"the parent closed",
       [](HWND parent) { SendMessage(parent, WM_CLOSE, 0, 0); },
       {"parent: destructor, window exists, parent's exists",
        "child: destructor, window exists, parent's exists"}},
      {"the parent destroyed",
       [](HWND parent) { DestroyWindow(parent); },
       {"parent: destructor, window gone, parent's exists", "child: destructor, window gone"}},
  };
  for (const Case& c : cases) {
    Log log;
    LoggingWindow holder(nullptr, "holder", &log);
    ASSERT_TRUE(holder.Create());
    const WindowRef<LoggingWindow> parent = holder.MakeChild<LoggingWindow>("parent", &log);
    const WindowRef<CallingOutWindow> child = parent->MakeChild<CallingOutWindow>("child", &log);
    ASSERT_TRUE(child) << c.what;
    const HWND parentHandle = parent->HWnd();
    child->during = [&c, parentHandle] { c.end(parentHandle); };
    log.clear();

    EXPECT_EQ(SendMessage(child->HWnd(), WM_USER, 0, 0), 7) << c.what;
    Log expected{"child: still here after the call"};
    expected.insert(expected.end(), c.destructors.begin(), c.destructors.end());
    EXPECT_EQ(log, expected) << c.what;
    EXPECT_TRUE(parent.Expired()) << c.what;
    EXPECT_TRUE(child.Expired()) << c.what;
  }
}

}  // namespace

namespace {

TEST(WindowRefDeathTest, ActingThroughAnExpiredReferenceStopsInsteadOfTouchingFreedMemory) {
  WindowRef<Window> reference;
  {
    Window window(nullptr, "short-lived");
    // The reference does not keep the window alive: when the scope ends the object is destroyed
    // and the reference expires. No system window is created for this.
    reference = WindowRef<Window>(window);
    EXPECT_EQ(reference.Get(), &window);
  }
  EXPECT_EQ(reference.Get(), nullptr);
  // Get() answers null for an expired reference, but the arrow ends the process. EXPECT_DEATH runs
  // the statement in a child process and matches the text against its standard error.
  EXPECT_DEATH(reference->HWnd(), "used after it was freed");
}

}  // namespace
