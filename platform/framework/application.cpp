// The application object: start-up, the message loop and the modal run of
// dialog objects.
#include "platform/framework/application.h"

#include <algorithm>

#include "platform/framework/dialog.h"
#include "platform/framework/window.h"
#include "platform/user/window_system.h"

namespace framework {
namespace {

Application* g_current = nullptr;

}  // namespace

Application::Application(std::string name, HINSTANCE instance, int showCommand)
    : m_name(std::move(name)),
      m_instance(instance),
      m_showCommand(showCommand),
      m_previous(g_current) {
  g_current = this;
}

Application::~Application() {
  // The main window goes while the application is still the current one,
  // so that its destruction reaches WindowDestroyed.
  m_mainWindow.reset();
  g_current = m_previous;
}

Application* Application::Current() { return g_current; }

int Application::Run() {
  Initialize();
  if (!m_mainWindowMade) return kExitNoMainWindow;
  return MessageLoop();
}

void Application::Initialize() {
  if (m_initialized) return;
  m_initialized = true;
  InitInstance();
}

void Application::InitInstance() {
  InitMainWindow();
  if (m_mainWindow == nullptr) return;
  if (!m_mainWindow->Create()) {
    m_mainWindow.reset();
    return;
  }
  if (m_mainHandle) ShowWindow(m_mainHandle, m_showCommand);
}

void Application::InitMainWindow() {}

void Application::SetMainWindow(std::unique_ptr<Window> window) {
  m_mainWindow = std::move(window);
  if (m_mainWindow == nullptr) return;
  m_mainWindow->m_release = [this] { m_mainWindow.reset(); };
}

bool Application::CanClose() { return m_mainWindow == nullptr || m_mainWindow->CanClose(); }

int Application::ExecDialog(std::unique_ptr<Dialog> dialog) {
  if (dialog == nullptr) return -1;
  return dialog->Execute();
}

void Application::AddModelessDialog(Dialog& dialog) { m_modelessDialogs.emplace_back(dialog); }

void Application::WindowAttached(const Window& window) {
  if (&window != m_mainWindow.get()) return;
  m_mainHandle = window.HWnd();
  m_mainWindowMade = true;
  // The host's close button and title follow this window.
  user::SetMainWindow(m_mainHandle);
}

void Application::WindowDestroyed(HWND window) {
  if (!window || window != m_mainHandle) return;
  m_mainHandle = HWND();
  PostQuitMessage(0);
}

int Application::MessageLoop() {
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    if (ToModelessDialog(message)) continue;
    if (m_accelerators && m_mainHandle &&
        TranslateAccelerator(m_mainHandle, m_accelerators, &message)) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return message.wParam;
}

bool Application::ToModelessDialog(MSG& message) {
  std::erase_if(m_modelessDialogs,
                [](const WindowRef<Dialog>& dialog) { return dialog.Expired(); });
  // By index: a dialog message may open or close another modeless dialog.
  for (std::size_t i = 0; i < m_modelessDialogs.size(); ++i) {
    const Dialog* dialog = m_modelessDialogs[i].Get();
    if (dialog != nullptr && dialog->HWnd() && IsDialogMessage(dialog->HWnd(), &message)) {
      return true;
    }
  }
  return false;
}

}  // namespace framework
