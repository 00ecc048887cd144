// The calls that read and change a window's attributes: styles, procedure,
// extra bytes, text, rectangles and relations.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/kernel/machine_context.h"
#include "platform/user/painting/frame.h"
#include "platform/user/painting/painting.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

constexpr std::uint32_t kProcedureTag = 0x7C000000u;

struct ProceduresTag;
std::vector<WNDPROC>& Procedures() {
  return kernel::MachineState<std::vector<WNDPROC>, ProceduresTag>();
}

const std::vector<Window*>* SiblingsOf(const Window& window) {
  return window.parent != nullptr ? &window.parent->children : nullptr;
}

}  // namespace
}  // namespace user

LONG LongFromProcedure(WNDPROC procedure) {
  if (procedure == nullptr) {
    return 0;
  }
  auto& procedures = user::Procedures();
  auto it = std::find(procedures.begin(), procedures.end(), procedure);
  if (it == procedures.end()) {
    procedures.push_back(procedure);
    it = procedures.end() - 1;
  }
  return static_cast<LONG>(user::kProcedureTag |
                           static_cast<std::uint32_t>(it - procedures.begin() + 1));
}

WNDPROC ProcedureFromLong(LONG value) {
  const auto raw = static_cast<std::uint32_t>(value);
  const std::size_t index = raw & 0x00FFFFFFu;
  const auto& procedures = user::Procedures();
  if ((raw & 0xFF000000u) != user::kProcedureTag || index < 1 || index > procedures.size()) {
    return nullptr;
  }
  return procedures[index - 1];
}

WNDPROC SubclassWindow(HWND handle, WNDPROC procedure) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr || procedure == nullptr) {
    return nullptr;
  }
  const WNDPROC previous = window->procedure;
  window->procedure = procedure;
  return previous;
}

LONG GetWindowLong(HWND handle, int index) {
  const user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return 0;
  }
  switch (index) {
    case GWL_WNDPROC:
      return LongFromProcedure(window->procedure);
    case GWL_STYLE:
      return static_cast<LONG>(window->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(window->exStyle);
    case GWW_ID:
      return window->id;
    case GWL_USERDATA:
      return window->userData;
    default:
      break;
  }
  if (index < 0 || static_cast<std::size_t>(index) + sizeof(LONG) > window->extraBytes.size()) {
    return 0;
  }
  LONG value = 0;
  std::memcpy(&value, window->extraBytes.data() + index, sizeof(value));
  return value;
}

LONG SetWindowLong(HWND handle, int index, LONG value) {
  user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return 0;
  }
  const LONG previous = GetWindowLong(handle, index);
  switch (index) {
    case GWL_WNDPROC:
      if (const WNDPROC procedure = ProcedureFromLong(value)) {
        window->procedure = procedure;
        return previous;
      }
      return 0;
    case GWL_STYLE:
      window->style = static_cast<DWORD>(value);
      user::GeometryChanged();
      if ((window->style & WS_VISIBLE) != 0) user::UpdateRegionsMayShow();
      return previous;
    case GWL_EXSTYLE:
      window->exStyle = static_cast<DWORD>(value);
      user::GeometryChanged();
      return previous;
    case GWW_ID:
      window->id = static_cast<WORD>(value);
      return previous;
    case GWL_USERDATA:
      window->userData = value;
      return previous;
    default:
      break;
  }
  if (index < 0 || static_cast<std::size_t>(index) + sizeof(LONG) > window->extraBytes.size()) {
    return 0;
  }
  std::memcpy(window->extraBytes.data() + index, &value, sizeof(value));
  return previous;
}

WORD GetWindowWord(HWND handle, int index) {
  if (index == GWW_ID) {
    return static_cast<WORD>(GetWindowLong(handle, GWW_ID));
  }
  const user::Window* window = user::LookUp(handle);
  if (window == nullptr || index < 0 ||
      static_cast<std::size_t>(index) + sizeof(WORD) > window->extraBytes.size()) {
    return 0;
  }
  WORD value = 0;
  std::memcpy(&value, window->extraBytes.data() + index, sizeof(value));
  return value;
}

int GetDlgCtrlID(HWND handle) {
  const user::Window* window = user::LookUp(handle);
  return window != nullptr && window->IsChild() ? window->id : 0;
}

int GetClassName(HWND handle, LPSTR buffer, int size) {
  const user::Window* window = user::LookUp(handle);
  if (window == nullptr || !window->windowClass || buffer == nullptr || size <= 0) {
    return 0;
  }
  const std::string& name = window->windowClass->name;
  const std::size_t count = std::min(name.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, name.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

BOOL IsWindowVisible(HWND handle) {
  const user::Window* window = user::LookUp(handle);
  return window != nullptr && user::IsShown(*window) ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND handle) {
  const user::Window* window = user::LookUp(handle);
  const user::Window* wanted = user::LookUp(parent);
  if (window == nullptr || wanted == nullptr) {
    return FALSE;
  }
  for (const user::Window* w = window; w->IsChild() && w->parent != nullptr; w = w->parent) {
    if (w->parent == wanted) {
      return TRUE;
    }
  }
  return FALSE;
}

HWND GetParent(HWND handle) {
  const user::Window* window = user::LookUp(handle);
  if (window == nullptr) {
    return HWND();
  }
  if (window->IsChild()) {
    return window->parent->handle;
  }
  return window->owner != nullptr ? window->owner->handle : HWND();
}

HWND GetDesktopWindow() { return user::Desktop().handle; }

HWND WindowFromPoint(POINT point) {
  const user::Window& found = user::WindowAt(point);
  return user::IsDesktop(found) ? HWND() : found.handle;
}

HWND GetWindow(HWND handle, UINT relation) {
  const user::Window* window = user::LookUp(handle, true);
  if (window == nullptr) {
    return HWND();
  }
  if (relation == GW_OWNER) {
    return window->owner != nullptr ? window->owner->handle : HWND();
  }
  if (relation == GW_CHILD) {
    return window->children.empty() ? HWND() : window->children.front()->handle;
  }
  const auto* siblings = user::SiblingsOf(*window);
  if (siblings == nullptr || siblings->empty()) {
    return HWND();
  }
  const auto at = std::find(siblings->begin(), siblings->end(), window);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings->front()->handle;
    case GW_HWNDLAST:
      return siblings->back()->handle;
    case GW_HWNDNEXT:
      return at + 1 < siblings->end() ? (*(at + 1))->handle : HWND();
    case GW_HWNDPREV:
      return at != siblings->begin() ? (*(at - 1))->handle : HWND();
    default:
      return HWND();
  }
}

void GetClientRect(HWND handle, RECT* rect) {
  const user::Window* window = user::LookUp(handle, true);
  if (rect == nullptr) {
    return;
  }
  *rect = window == nullptr ? RECT{}
                            : RECT{0, 0, window->client.right - window->client.left,
                                   window->client.bottom - window->client.top};
}

void GetWindowRect(HWND handle, RECT* rect) {
  const user::Window* window = user::LookUp(handle, true);
  if (rect != nullptr) {
    *rect = window == nullptr ? RECT{} : user::ScreenWindowRect(*window);
  }
}

void ClientToScreen(HWND handle, POINT* point) {
  const user::Window* window = user::LookUp(handle, true);
  if (window != nullptr && point != nullptr) {
    const POINT origin = user::ClientOrigin(*window);
    point->x += origin.x;
    point->y += origin.y;
  }
}

void ScreenToClient(HWND handle, POINT* point) {
  const user::Window* window = user::LookUp(handle, true);
  if (window != nullptr && point != nullptr) {
    const POINT origin = user::ClientOrigin(*window);
    point->x -= origin.x;
    point->y -= origin.y;
  }
}

void SetWindowText(HWND handle, LPCSTR text) {
  SendMessage(handle, WM_SETTEXT, 0, LParamFromPointer(text != nullptr ? text : ""));
}

int GetWindowText(HWND handle, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) {
    return 0;
  }
  buffer[0] = '\0';
  return static_cast<int>(SendMessage(
      handle, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)), LParamFromPointer(buffer)));
}

int GetWindowTextLength(HWND handle) {
  return static_cast<int>(SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
}
