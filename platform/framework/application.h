// The application object: one for the whole run. Run() performs the
// instance initialisation (which makes, creates and shows the main window)
// and then runs the message loop until WM_QUIT, whose wParam it returns as
// the exit code. A base constructor cannot reach a derived class's
// overrides, so the initialisation runs at the start of Run() rather than in
// the constructor.
//
// A program derives from it and overrides InitMainWindow (construct the main
// window and hand it over with SetMainWindow) and, to add start-up steps,
// InitInstance (call the base first: the main window is then shown).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/window_ref.h"
#include "platform/user/user.h"

namespace framework {

class Dialog;
class Window;

// Run() gives this when the initialisation left no main window.
inline constexpr int kExitNoMainWindow = 1;

class Application {
 public:
  // `showCommand` is the show mode the program was started with:
  // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED.
  Application(std::string name, HINSTANCE instance, int showCommand);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The application object in force, or null.
  static Application* Current();

  // Initialises once (InitInstance), then runs the message loop; returns the
  // exit code.
  int Run();
  // The instance initialisation alone, once; Run calls it.
  void Initialize();

  const std::string& Name() const { return m_name; }
  HINSTANCE Instance() const { return m_instance; }

  // The main window object; null before InitMainWindow and once freed.
  Window* MainWindow() const { return m_mainWindow.get(); }
  // Its system window, kept after the object is gone until WM_DESTROY.
  HWND MainWindowHandle() const { return m_mainHandle; }

  // The accelerator table that the message loop translates against the
  // main window; none by default.
  void SetAccelerators(HACCEL table) { m_accelerators = table; }
  HACCEL Accelerators() const { return m_accelerators; }

  // Asked when the main window receives WM_CLOSE; by default the main
  // window's own CanClose.
  virtual bool CanClose();

  // Runs `dialog` modally (DialogBox from its named resource) and frees it
  // once it has ended; returns the value it ended with, -1 if it could not
  // be made. Timers keep firing while it runs.
  int ExecDialog(std::unique_ptr<Dialog> dialog);

  // A modeless dialog that the message loop lets see its keyboard messages
  // (IsDialogMessage) while it lives. Dialog::Create enters itself here.
  void AddModelessDialog(Dialog& dialog);

  // The framework's window procedure reports every WM_DESTROY here: the
  // destruction of the main window ends the message loop.
  void WindowDestroyed(HWND window);
  // Every window object reports its new system window here, so the main
  // window's handle is known from its first message on.
  void WindowAttached(const Window& window);

 protected:
  // Makes the main window (InitMainWindow), creates its system window and
  // shows it with the show command.
  virtual void InitInstance();
  // Constructs the main window object and hands it to SetMainWindow.
  virtual void InitMainWindow();
  void SetMainWindow(std::unique_ptr<Window> window);

  // GetMessage until WM_QUIT; each message goes to a modeless dialog,
  // then to the accelerator table against the main window, else it is
  // translated and dispatched. Returns WM_QUIT's wParam.
  int MessageLoop();

 private:
  bool ToModelessDialog(MSG& message);

  std::string m_name;
  HINSTANCE m_instance;
  int m_showCommand;
  std::unique_ptr<Window> m_mainWindow;
  HWND m_mainHandle;
  HACCEL m_accelerators;
  std::vector<WindowRef<Dialog>> m_modelessDialogs;
  bool m_initialized = false;
  bool m_mainWindowMade = false;
  Application* m_previous;
};

}  // namespace framework
