// The logging window class of the window system's tests.
#include "platform/user/tests/logging_window.h"

#include <algorithm>

namespace user::testing {
namespace {

// Messages that reach a window of the registered class land in one shared list with their
// parameters before default handling runs. Log() owns that list, the procedure appends to it, and
// MessagesOf reads it back by window and kind. The list outlives a single test, so a test that
// counts or compares entries clears it first.
LRESULT LoggingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before the default handling, so messages that DefWindowProc sends in turn come after
  // the one that caused them.
  Log().push_back(Received{window, message, wParam, lParam});
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

std::vector<Received>& Log() {
  static std::vector<Received> log;
  return log;
}

void RegisterLoggingClass(const char* name, UINT style, int background) {
  WNDCLASS windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = LoggingProcedure;
  // A class brush may be a colour index plus one; the one keeps index 0 apart from a null brush.
  windowClass.hbrBackground = HBRUSH(static_cast<DWORD>(background + 1));
  windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  windowClass.lpszClassName = name;
  RegisterClass(&windowClass);
}

std::vector<UINT> MessagesOf(HWND window, std::initializer_list<UINT> kinds) {
  std::vector<UINT> found;
  for (const Received& received : Log()) {
    // Matches keep their order of arrival and repeats stay in, so callers can check both sequence
    // and count.
    if (received.window == window &&
        std::find(kinds.begin(), kinds.end(), received.message) != kinds.end()) {
      found.push_back(received.message);
    }
  }
  return found;
}

}  // namespace user::testing
