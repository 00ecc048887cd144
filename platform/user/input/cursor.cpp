// LoadCursor and SetCursor. System cursors are handles numbered as their
// IDC_ values; program cursors get handles above them, one per name.
#include "platform/user/input/cursor.h"

#include <map>
#include <string>
#include <vector>

#include "platform/kernel/machine_context.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/text_compare.h"

namespace user {
namespace {

struct SystemCursor {
  WORD id;
  const char* name;
};

constexpr SystemCursor kSystemCursors[] = {
    {32512, "arrow"},    {32513, "ibeam"},    {32514, "wait"},   {32515, "cross"},  {32640, "size"},
    {32642, "sizenwse"}, {32643, "sizenesw"}, {32644, "sizewe"}, {32645, "sizens"},
};

constexpr DWORD kFirstProgramCursor = 0x9000;

struct CursorState {
  HCURSOR current;                          // none until the desktop sets its arrow
  std::vector<std::string> programCursors;  // handle kFirstProgramCursor + index
};

CursorState& State() { return kernel::MachineState<CursorState>(); }

}  // namespace

HCURSOR ArrowCursor() { return HCURSOR(32512); }

HCURSOR CursorForHit(int hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return HCURSOR(32644);
    case HTTOP:
    case HTBOTTOM:
      return HCURSOR(32645);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return HCURSOR(32642);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return HCURSOR(32643);
    default:
      return ArrowCursor();
  }
}

std::string CurrentCursorName() {
  const DWORD value = State().current.value;
  for (const SystemCursor& cursor : kSystemCursors) {
    if (cursor.id == value) {
      return cursor.name;
    }
  }
  const auto& named = State().programCursors;
  if (value >= kFirstProgramCursor && value - kFirstProgramCursor < named.size()) {
    return named[value - kFirstProgramCursor];
  }
  return value == 0 ? "none" : "arrow";
}

void ResetCursor() {
  State() = CursorState();
  // The host's pointer shows its own default until told: the desktop's
  // arrow from the first moment, whatever window then appears under it.
  SetCursor(ArrowCursor());
}

}  // namespace user

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (name == nullptr) {
    return HCURSOR();
  }
  if (IS_INTRESOURCE(name)) {
    const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    for (const user::SystemCursor& cursor : user::kSystemCursors) {
      if (cursor.id == id && !instance) {
        return HCURSOR(id);
      }
    }
    return HCURSOR();
  }
  auto& named = user::State().programCursors;
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (user::EqualsIgnoringCase(named[i], name)) {
      return HCURSOR(user::kFirstProgramCursor + static_cast<DWORD>(i));
    }
  }
  named.emplace_back(name);
  return HCURSOR(user::kFirstProgramCursor + static_cast<DWORD>(named.size() - 1));
}

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = user::State().current;
  if (cursor == previous) return previous;
  user::State().current = cursor;
  if (host::Host* host = user::AttachedHost()) host->ShowCursorShape(user::CurrentCursorName());
  return previous;
}
