// The table of windows and the desktop at its root.
#include "platform/kernel/machine_context.h"
#include "platform/user/windows/handle_table.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

struct WindowTable {
  HandleTable<Window, HWND> table;
  HWND desktop;
};

WindowTable& Table() { return kernel::MachineState<WindowTable>(); }

void AddInZOrder(const Window& window, std::vector<HWND>& order) {
  order.push_back(window.handle);
  for (const Window* child : window.children) {
    AddInZOrder(*child, order);
  }
}

}  // namespace

Window* LookUp(HWND handle, bool desktopToo) {
  if (!desktopToo && handle == Table().desktop) {
    return nullptr;
  }
  return Table().table.Find(handle);
}

Window& Desktop() {
  if (!Table().desktop) {
    ResetWindows(RECT{0, 0, 640, 480});
  }
  return *Table().table.Find(Table().desktop);
}

bool IsDesktop(const Window& window) { return window.parent == nullptr; }

bool IsTopLevel(const Window& window) {
  return window.parent != nullptr && IsDesktop(*window.parent);
}

Window& TopLevelOf(Window& window) {
  Window* top = &window;
  while (top->parent != nullptr && !IsDesktop(*top->parent)) {
    top = top->parent;
  }
  return *top;
}

bool IsOwnedBy(const Window& window, const Window& owner) {
  for (const Window* above = window.owner; above != nullptr; above = above->owner) {
    if (above == &owner) {
      return true;
    }
  }
  return false;
}

HWND AddWindow(std::unique_ptr<Window> window) {
  Window* raw = window.get();
  const HWND handle = Table().table.Add(std::move(window));
  if (handle) {
    raw->handle = handle;
  }
  return handle;
}

void RemoveWindow(HWND handle) { Table().table.Remove(handle); }

std::size_t WindowCount() { return Table().table.Count() - (Table().desktop ? 1 : 0); }

std::vector<HWND> WindowsInZOrder() {
  std::vector<HWND> order;
  for (const Window* top : Desktop().children) {
    AddInZOrder(*top, order);
  }
  return order;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> tops;
  for (const Window* top : Desktop().children) {
    tops.push_back(top->handle);
  }
  return tops;
}

void ResetWindows(RECT screen) {
  WindowTable& windows = Table();
  windows.table.Clear();
  auto desktop = std::make_unique<Window>();
  desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
  desktop->rect = screen;
  desktop->client = screen;
  windows.desktop = AddWindow(std::move(desktop));
}

}  // namespace user
