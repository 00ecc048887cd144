// The window object's creation, message path and end of life.
#include "platform/framework/window.h"

#include <algorithm>

#include "platform/framework/application.h"

namespace framework {

Window::Window(Window* parent, std::string title) : m_parent(parent), m_title(std::move(title)) {}

Window::~Window() {
  m_destroying = true;
  // Children first, newest first, each while its own system window and this
  // one still exist; taken out of the list so that nothing frees them twice.
  auto children = std::move(m_children);
  while (!children.empty()) children.pop_back();
  if (m_hwnd) {
    const HWND window = m_hwnd;
    // The rest of this window's messages get default processing: the
    // derived parts of the object are gone already.
    registry::Remove(window);
    m_hwnd = HWND();
    DestroyWindow(window);
  }
}

Application* Window::GetApplication() { return Application::Current(); }

HINSTANCE Window::Instance() {
  const Application* application = Application::Current();
  return application != nullptr ? application->Instance() : HINSTANCE();
}

bool Window::Create() {
  if (m_hwnd) return true;
  // Counted like a message: a set-up that destroys the window must not see
  // its object freed under it.
  ++m_depth;
  const HWND window = CreateSystemWindow();
  if (window) {
    if (!m_hwnd) AttachSystemWindow(window);  // a system class: no message reached us
    RunSetup();
  }
  --m_depth;
  if (m_depth == 0) CallsEnded();  // may free this object
  return static_cast<bool>(window);
}

HWND Window::CreateSystemWindow() {
  const HWND parent = m_parent != nullptr ? m_parent->HWnd() : HWND();
  if (m_dialogItemId) return GetDlgItem(parent, *m_dialogItemId);
  // Only a class of ours sends the new window's first messages to the
  // framework's procedure; a system class (a list box) never does.
  if (ClassProcedure() == &Window::WindowProc) registry::ExpectCreation(*this);
  const HMENU menuOrId =
      (m_attributes.style & WS_CHILD) != 0 ? HMENU(static_cast<DWORD>(m_attributes.id)) : HMENU();
  const HWND window =
      CreateWindowEx(m_attributes.exStyle, GetClassName(), m_title.c_str(), m_attributes.style,
                     m_attributes.x, m_attributes.y, m_attributes.width, m_attributes.height,
                     parent, menuOrId, Instance(), nullptr);
  registry::EndCreation(*this);
  return window;
}

WNDPROC Window::ClassProcedure() const {
  WNDCLASS registered;
  if (GetClassInfo(Instance(), GetClassName(), &registered) ||
      GetClassInfo(HINSTANCE(), GetClassName(), &registered)) {
    return registered.lpfnWndProc;
  }
  WNDCLASS windowClass;
  GetWindowClass(windowClass);
  return RegisterClass(&windowClass) ? windowClass.lpfnWndProc : nullptr;
}

LPCSTR Window::GetClassName() const { return kWindowClassName; }

void Window::GetWindowClass(WNDCLASS& windowClass) const {
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &Window::WindowProc;
  windowClass.cbClsExtra = 0;
  windowClass.cbWndExtra = 0;
  windowClass.hInstance = Instance();
  windowClass.hIcon = LoadIcon(HINSTANCE(), IDI_APPLICATION);
  windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  windowClass.hbrBackground = HBRUSH(static_cast<DWORD>(COLOR_WINDOW + 1));
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = GetClassName();
}

void Window::SetupWindow() {
  // By index: a child's creation may make further children of this window.
  for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->Create();
}

void Window::RunSetup() {
  if (m_setUp) return;
  m_setUp = true;
  SetupWindow();
}

void Window::Paint(HDC, PAINTSTRUCT&) {}

ResponseTable Window::Responses() const { return {}; }

bool Window::CanClose() { return true; }

void Window::CloseWindow() {
  const Application* application = GetApplication();
  const bool isMain = application != nullptr && application->MainWindow() == this;
  if (isMain ? GetApplication()->CanClose() : CanClose()) FreeWhenIdle();
}

void Window::DefaultProcessing(Message& message) {
  message.result = DefWindowProc(message.hwnd, message.message, message.wParam, message.lParam);
}

bool Window::Answer(Window& object, ResponseKind kind, UINT key, Message& message) {
  const ResponseTable table = object.Responses();
  const auto found = std::find_if(table.begin(), table.end(), [&](const Response& response) {
    return response.kind == kind && response.key == key;
  });
  if (found == table.end()) return false;
  (object.*(found->function))(message);
  return true;
}

bool Window::AnswerFromTable(Message& message) {
  if (message.message == WM_COMMAND) {
    const HWND control = message.Control();
    if (!control) {
      if (Answer(*this, ResponseKind::Command, message.wParam, message)) return true;
    } else {
      if (Answer(*this, ResponseKind::Child, message.wParam, message)) return true;
      Window* child = registry::Find(control);
      if (child != nullptr && child->m_parent == this &&
          Answer(*child, ResponseKind::Notification, message.NotificationCode(), message)) {
        return true;
      }
    }
  }
  return Answer(*this, ResponseKind::Message, message.message, message);
}

void Window::Dispatch(Message& message) {
  if (AnswerFromTable(message)) return;
  switch (message.message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(message.hwnd, &paint);
      Paint(dc, paint);
      EndPaint(message.hwnd, &paint);
      message.result = 0;
      return;
    }
    case WM_CLOSE:
      CloseWindow();
      message.result = 0;
      return;
    default:
      DefaultProcessing(message);
  }
}

LRESULT Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    if (Application* application = Application::Current()) application->WindowDestroyed(window);
  }
  Window* object = registry::FindOrClaim(window);
  if (object == nullptr) return DefWindowProc(window, message, wParam, lParam);
  Message received{window, message, wParam, lParam, 0};
  return object->Receive(received);
}

LRESULT Window::Receive(Message& message) {
  ++m_depth;
  Dispatch(message);
  if (message.message == WM_NCDESTROY) LoseSystemWindow();
  --m_depth;
  const LRESULT result = message.result;
  if (m_depth == 0) CallsEnded();  // may free this object
  return result;
}

void Window::AttachSystemWindow(HWND window) {
  m_hwnd = window;
  registry::Enter(window, *this);
  if (Application* application = GetApplication()) application->WindowAttached(*this);
}

void Window::LoseSystemWindow() {
  if (m_hwnd) registry::Remove(m_hwnd);
  m_hwnd = HWND();
  // Children go with their parent; a control with a system class never
  // tells us itself.
  for (const auto& child : m_children) {
    if (child->m_hwnd) child->LoseSystemWindow();
  }
  m_freePending = true;
}

void Window::FreeWhenIdle() {
  m_freePending = true;
  if (!InCall()) Settle();
}

bool Window::InCall() const {
  return m_depth > 0 || std::any_of(m_children.begin(), m_children.end(),
                                    [](const auto& child) { return child->InCall(); });
}

void Window::CallsEnded() {
  Window* waiting = nullptr;
  for (Window* object = this; object != nullptr && !object->InCall(); object = object->m_holder) {
    if (object->m_freePending) waiting = object;
  }
  if (waiting != nullptr) waiting->Settle();
}

void Window::Settle() {
  m_freePending = false;
  if (m_destroying) return;
  if (m_release) {
    // The owner deletes this object: nothing of it may be touched after.
    const auto release = std::move(m_release);
    release();
    return;
  }
  // Nobody owns the object: it stays, without its system window (whose
  // WM_NCDESTROY settles again), and frees the children that lost theirs.
  if (m_hwnd) {
    DestroyWindow(m_hwnd);
    return;
  }
  FreeChildrenWithoutWindows();
}

void Window::FreeChildrenWithoutWindows() {
  std::vector<std::unique_ptr<Window>> gone;
  for (auto child = m_children.begin(); child != m_children.end();) {
    if (!(*child)->m_hwnd && !(*child)->InCall()) {
      gone.push_back(std::move(*child));
      child = m_children.erase(child);
    } else {
      ++child;
    }
  }
  while (!gone.empty()) gone.pop_back();
}

void Window::Adopt(std::unique_ptr<Window> child) {
  Window* object = child.get();
  object->m_holder = this;
  object->m_release = [this, object] { ReleaseChild(*object); };
  m_children.push_back(std::move(child));
}

void Window::ReleaseChild(const Window& child) {
  const auto found = std::find_if(m_children.begin(), m_children.end(),
                                  [&](const auto& owned) { return owned.get() == &child; });
  if (found == m_children.end()) return;
  // Out of the list before the destructor runs, which may send messages
  // that walk the list.
  std::unique_ptr<Window> freed = std::move(*found);
  m_children.erase(found);
}

}  // namespace framework
