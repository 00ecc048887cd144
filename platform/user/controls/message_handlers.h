// A control's window procedure as a table of handlers, one a message (or
// one for a few that are answered alike), searched in order. What the table
// leaves unanswered goes to DefWindowProc.
#pragma once

#include <optional>
#include <span>

#include "platform/user/user.h"

namespace user {

// The answer to the message, or nullopt to leave it to DefWindowProc (a
// handler may answer some keys or timers and not others).
using MessageHandlerFunction = std::optional<LRESULT> (*)(HWND window, WPARAM wParam,
                                                          LPARAM lParam);

struct MessageHandler {
  UINT message;
  MessageHandlerFunction handle;
};

// The answer of the message's handler in `handlers`, or DefWindowProc's
// where there is none or it leaves the message alone.
inline LRESULT HandleMessage(std::span<const MessageHandler> handlers, HWND window, UINT message,
                             WPARAM wParam, LPARAM lParam) {
  for (const MessageHandler& handler : handlers) {
    if (handler.message != message) continue;
    if (const auto result = handler.handle(window, wParam, lParam)) return *result;
    break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace user
