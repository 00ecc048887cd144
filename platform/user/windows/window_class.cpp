// The class registry behind RegisterClass, UnregisterClass and GetClassInfo.
#include "platform/user/windows/window_class.h"

#include <map>

#include "platform/kernel/machine_context.h"
#include "platform/user/painting/system_colors.h"
#include "platform/user/windows/text_compare.h"

namespace user {
namespace {

using ClassMap = std::map<std::string, std::shared_ptr<const WindowClass>, CaseInsensitiveLess>;

ClassMap& Classes() { return kernel::MachineState<ClassMap>(); }

// Classes and their menus are known by name here; null or a resource
// number names none.
bool IsName(LPCSTR text) { return text != nullptr && !IS_INTRESOURCE(text); }

}  // namespace

std::shared_ptr<const WindowClass> FindWindowClass(LPCSTR name) {
  if (!IsName(name)) {
    return nullptr;
  }
  const auto it = Classes().find(name);
  return it == Classes().end() ? nullptr : it->second;
}

HBRUSH BackgroundBrush(const WindowClass& windowClass) {
  const DWORD value = windowClass.background.value;
  // System colour indexes run 0..20; a class names one as index + 1.
  if (value >= 1 && value <= static_cast<DWORD>(COLOR_BTNHIGHLIGHT) + 1) {
    return SysColorBrush(static_cast<int>(value) - 1);
  }
  return windowClass.background;
}

void RegisterSystemPopupClass(LPCSTR name, WNDPROC procedure) {
  WNDCLASS popupClass;
  popupClass.lpfnWndProc = procedure;
  popupClass.lpszClassName = name;
  popupClass.style = CS_SAVEBITS;
  RegisterClass(&popupClass);
}

}  // namespace user

BOOL RegisterClass(const WNDCLASS* windowClass) {
  if (windowClass == nullptr || !user::IsName(windowClass->lpszClassName) ||
      windowClass->lpfnWndProc == nullptr) {
    return FALSE;
  }
  auto& classes = user::Classes();
  if (classes.contains(windowClass->lpszClassName)) {
    return FALSE;
  }
  auto entry = std::make_shared<user::WindowClass>();
  entry->name = windowClass->lpszClassName;
  entry->style = windowClass->style;
  entry->procedure = windowClass->lpfnWndProc;
  entry->classExtra = windowClass->cbClsExtra;
  entry->windowExtra = windowClass->cbWndExtra;
  entry->instance = windowClass->hInstance;
  entry->icon = windowClass->hIcon;
  entry->cursor = windowClass->hCursor;
  entry->background = windowClass->hbrBackground;
  if (user::IsName(windowClass->lpszMenuName)) {
    entry->menuName = windowClass->lpszMenuName;
  }
  classes.emplace(entry->name, std::move(entry));
  return TRUE;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  if (!user::IsName(className)) {
    return FALSE;
  }
  return user::Classes().erase(className) > 0 ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* windowClass) {
  const auto found = user::FindWindowClass(className);
  if (!found || windowClass == nullptr) {
    return FALSE;
  }
  windowClass->style = found->style;
  windowClass->lpfnWndProc = found->procedure;
  windowClass->cbClsExtra = found->classExtra;
  windowClass->cbWndExtra = found->windowExtra;
  windowClass->hInstance = found->instance;
  windowClass->hIcon = found->icon;
  windowClass->hCursor = found->cursor;
  windowClass->hbrBackground = found->background;
  windowClass->lpszMenuName = found->menuName.empty() ? nullptr : found->menuName.c_str();
  windowClass->lpszClassName = found->name.c_str();
  return TRUE;
}
