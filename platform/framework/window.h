// The window object: a C++ object that owns one system window. The framework
// registers its class, creates the system window, runs the object's set-up,
// turns each raw message into a call of the response the class's table names
// for it (or into Paint, or into default processing), reflects a control's
// notifications to the control's own object, and frees the object when its
// system window goes.
//
// Lifetime, in order:
//   constructor   the object only; child objects made here wait for Create
//   Create()      registers the class if need be, creates the system window
//                 (WM_CREATE has run), then calls SetupWindow once
//   SetupWindow   the base version creates the system windows of the child
//                 objects made so far; a derived version calls it first
//   ...           responses, Paint
//   destructor    runs while the system window still exists; the base part
//                 frees the child objects (each destroying its own system
//                 window) and then destroys this one
//
// Who frees the object: a child made with MakeChild belongs to its parent,
// the main window to the application, a modal dialog to ExecDialog. When the
// system window is closed (WM_CLOSE, once CanClose agrees) or destroyed by
// other means, the owner frees the object as soon as no call of that object
// or of the children it holds is running any more (freeing it frees them
// too; a child's call may be a message box or a dialog still up); WindowRef
// tells holders it is gone. An object that nobody owns (one the program
// keeps itself) stays, with a null HWnd, and frees the children that went
// with its system window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/message.h"
#include "platform/framework/response.h"
#include "platform/framework/window_ref.h"
#include "platform/framework/window_registry.h"
#include "platform/user/user.h"

namespace framework {

class Application;

// How the system window is created; a constructor sets these before Create.
struct WindowAttributes {
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  int x = CW_USEDEFAULT;
  int y = CW_USEDEFAULT;
  int width = CW_USEDEFAULT;
  int height = CW_USEDEFAULT;
  int id = 0;  // a child window's control id
};

// The class name that plain window objects register under.
inline constexpr const char* kWindowClassName = "FrameworkWindow";

class Window {
 public:
  // `parent` is the window object this one belongs to on screen (the parent
  // of a child, the owner of a popup, the owner of a dialog), or null.
  Window(Window* parent, std::string title);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the system window and runs the set-up. False when the system
  // refused the window; true at once if it exists already. An owned object
  // whose system window goes during its own set-up is freed on the way out.
  bool Create();

  // Makes a child object owned by this one: T(this, args...). If this
  // window's system window exists, the child's is created at once; otherwise
  // this window's set-up creates it.
  template <class T, class... Args>
  WindowRef<T> MakeChild(Args&&... args) {
    auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
    WindowRef<T> reference(*child);
    T& object = *child;
    Adopt(std::move(child));
    if (m_hwnd) object.Create();  // its set-up may free it again
    return reference;
  }

  // Null before Create and after the system window has gone.
  HWND HWnd() const { return m_hwnd; }
  Window* Parent() const { return m_parent; }
  const std::string& Title() const { return m_title; }
  WindowAttributes& Attributes() { return m_attributes; }
  const WindowAttributes& Attributes() const { return m_attributes; }

  // Asked before the window closes on WM_CLOSE; the main window is asked
  // through the application. True by default.
  virtual bool CanClose();

  // What WM_CLOSE does: if closing is allowed, frees the object (the
  // destructor runs, then the system window is destroyed).
  virtual void CloseWindow();

  // Default processing of a message: DefWindowProc for a window, the dialog
  // manager's own handling for a dialog. Responses that answer only some
  // cases pass the others here. Sets message.result.
  virtual void DefaultProcessing(Message& message);

  // The token behind WindowRef: it expires when the object is freed.
  std::weak_ptr<const void> LifeToken() const { return m_life; }

  static Application* GetApplication();
  static HINSTANCE Instance();

 protected:
  // The name of the window class; classes that return the same name share
  // one registration, made by whichever of them is created first.
  virtual LPCSTR GetClassName() const;
  // Fills the class record before registration. Defaults: style
  // CS_HREDRAW | CS_VREDRAW, the framework's window procedure, no extra
  // bytes, the application icon IDI_APPLICATION, the arrow cursor, the
  // COLOR_WINDOW background brush, no menu, GetClassName.
  virtual void GetWindowClass(WNDCLASS& windowClass) const;
  // Runs once the system window exists; see the file comment.
  virtual void SetupWindow();
  // WM_PAINT: the framework has called BeginPaint and calls EndPaint after.
  virtual void Paint(HDC dc, PAINTSTRUCT& paint);
  // The class's response table; see response.h.
  virtual ResponseTable Responses() const;

  // Dispatches one message: the response table, then the framework's own
  // handling (paint, close), then default processing.
  virtual void Dispatch(Message& message);
  // Creates (or finds) the system window; a dialog and a control bound to a
  // dialog item do it their own way.
  virtual HWND CreateSystemWindow();

  // Calls the response keyed by (kind, key) in the table of `object` on
  // `object`; false if its table has none.
  static bool Answer(Window& object, ResponseKind kind, UINT key, Message& message);
  // The response table's answer to a message, with the WM_COMMAND rules:
  // a command (no control) by command number; a notification by the child's
  // id, else reflected to the child's object by code; then by message number.
  bool AnswerFromTable(Message& message);

  // Runs SetupWindow unless it has run.
  void RunSetup();
  // Frees the object as soon as no call of it or of its children runs.
  void FreeWhenIdle();
  // For a control inside a dialog template: bind to the dialog's item with
  // this id instead of creating a window.
  void BindToDialogItem(int id) { m_dialogItemId = id; }

  static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // The whole path of one message into this object; frees the object
  // afterwards if its system window went or it was closed.
  LRESULT Receive(Message& message);

 private:
  friend Window* registry::FindOrClaim(HWND window);
  friend class Application;
  friend class Dialog;  // its procedure hands messages to Receive

  void AttachSystemWindow(HWND window);
  void LoseSystemWindow();
  void Adopt(std::unique_ptr<Window> child);
  void ReleaseChild(const Window& child);
  // True while a call of this object or of a child it holds runs.
  bool InCall() const;
  // After this object's last call has returned: settles the outermost
  // object, from this one up through those that hold it, that waits to be
  // freed and has no call left running (which may free this one).
  void CallsEnded();
  void Settle();
  void FreeChildrenWithoutWindows();
  // The procedure of the window's class, registering the class first if no
  // class of that name exists; null if it cannot be registered.
  WNDPROC ClassProcedure() const;

  Window* m_parent;
  std::string m_title;
  WindowAttributes m_attributes;
  HWND m_hwnd;
  std::optional<int> m_dialogItemId;
  std::vector<std::unique_ptr<Window>> m_children;
  Window* m_holder = nullptr;  // the object that holds this one as a child, if any; not owned
  // Set by whoever owns the object; frees it. Empty for an object nobody
  // owns: closing it only destroys its system window.
  std::function<void()> m_release;
  std::shared_ptr<const bool> m_life = std::make_shared<const bool>(true);
  int m_depth = 0;  // calls of this object running (messages, its creation), nested
  bool m_setUp = false;
  bool m_freePending = false;
  bool m_destroying = false;
};

}  // namespace framework
