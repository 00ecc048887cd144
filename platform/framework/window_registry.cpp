// The table of system windows and their objects, and the one pending
// creation. One GUI thread, so plain process-wide state.
#include "platform/framework/window_registry.h"

#include <unordered_map>

#include "platform/framework/window.h"

namespace framework::registry {
namespace {

std::unordered_map<DWORD, Window*>& Table() {
  static std::unordered_map<DWORD, Window*> table;
  return table;
}

Window* g_pending = nullptr;

}  // namespace

Window* Find(HWND window) {
  const auto found = Table().find(window.value);
  return found == Table().end() ? nullptr : found->second;
}

void Enter(HWND window, Window& object) { Table()[window.value] = &object; }

void Remove(HWND window) { Table().erase(window.value); }

void ExpectCreation(Window& object) { g_pending = &object; }

void EndCreation(const Window& object) {
  if (g_pending == &object) g_pending = nullptr;
}

Window* FindOrClaim(HWND window) {
  if (Window* object = Find(window)) return object;
  if (g_pending == nullptr || !window) return nullptr;
  Window* claimed = g_pending;
  g_pending = nullptr;
  claimed->AttachSystemWindow(window);
  return claimed;
}

}  // namespace framework::registry
