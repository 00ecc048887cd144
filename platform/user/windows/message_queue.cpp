// GetMessage, PeekMessage, PostMessage, SendMessage, DispatchMessage and
// the order Windows hands messages out in: posted, quit, input, WM_PAINT,
// WM_TIMER.
#include "platform/user/windows/message_queue.h"

#include <deque>

#include "platform/kernel/clock_source.h"
#include "platform/kernel/machine_context.h"
#include "platform/user/input/input.h"
#include "platform/user/painting/painting.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/native_windows.h"
#include "platform/user/windows/timers.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

struct Queue {
  std::deque<MSG> posted;
  std::deque<MSG> input;
  bool quit = false;
  int exitCode = 0;
  DWORD lastTime = 0;
  DWORD lastPosition = 0;
};

Queue& TheQueue() { return kernel::MachineState<Queue>(); }

bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool InWindow(HWND window, HWND filter) {
  return !filter || window == filter || IsChild(filter, window) != FALSE;
}

bool TakeFrom(std::deque<MSG>& queue, MSG* message, HWND filter, UINT first, UINT last,
              bool remove) {
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (InRange(it->message, first, last) && InWindow(it->hwnd, filter)) {
      *message = *it;
      if (remove) {
        queue.erase(it);
      }
      return true;
    }
  }
  return false;
}

// The next message by Windows' order, made on the spot for paints and timers.
bool TakeNext(MSG* message, HWND filter, UINT first, UINT last, bool remove) {
  Queue& queue = TheQueue();
  bool found = TakeFrom(queue.posted, message, filter, first, last, remove);
  if (!found && queue.quit && InRange(WM_QUIT, first, last)) {
    *message = MSG{};
    message->message = WM_QUIT;
    message->wParam = static_cast<WPARAM>(queue.exitCode);
    if (remove) {
      queue.quit = false;
    }
    found = true;
  }
  found = found || TakeFrom(queue.input, message, filter, first, last, remove);
  if (!found && InRange(WM_PAINT, first, last)) {
    if (const auto window = WindowToPaint(filter)) {
      *message = MSG{};
      message->hwnd = *window;
      message->message = WM_PAINT;
      found = true;
    }
  }
  if (!found && InRange(WM_TIMER, first, last)) {
    if (const auto timer = TakeDueTimer(filter, remove)) {
      *message = *timer;
      found = true;
    }
  }
  if (found) {
    if (message->time == 0) {
      message->time = kernel::CurrentClock().Milliseconds();
    }
    if (message->pt == POINT{}) {
      message->pt = CursorPoint();
    }
    if (remove) {
      queue.lastTime = message->time;
      queue.lastPosition = static_cast<DWORD>(
          MAKELONG(static_cast<WORD>(message->pt.x), static_cast<WORD>(message->pt.y)));
    }
  }
  return found;
}

}  // namespace

MSG StampedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG stamped;
  stamped.hwnd = window;
  stamped.message = message;
  stamped.wParam = wParam;
  stamped.lParam = lParam;
  stamped.time = kernel::CurrentClock().Milliseconds();
  stamped.pt = CursorPoint();
  return stamped;
}

void PostInputMessage(const MSG& message) {
  Queue& queue = TheQueue();
  // Mouse moves coalesce: only the latest position matters.
  if (message.message == WM_MOUSEMOVE && !queue.input.empty() &&
      queue.input.back().message == WM_MOUSEMOVE && queue.input.back().hwnd == message.hwnd) {
    queue.input.back() = message;
    return;
  }
  queue.input.push_back(message);
}

void ForgetQueuedMessages(HWND window) {
  Queue& queue = TheQueue();
  std::erase_if(queue.posted, [window](const MSG& m) { return m.hwnd == window; });
  std::erase_if(queue.input, [window](const MSG& m) { return m.hwnd == window; });
}

bool PumpHost(bool poll) {
  host::Host* host = AttachedHost();
  if (host == nullptr) {
    return false;
  }
  std::optional<std::uint32_t> deadline =
      poll ? std::optional<std::uint32_t>(kernel::CurrentClock().Milliseconds())
           : user::NextTimerDeadline();
  ReportWindowsToHost();
  if (!poll) {
    host->ExpectTimers(TimerDues());
  }
  const std::optional<host::InputEvent> event = host->WaitForInput(deadline);
  if (event) {
    HandleHostEvent(*event);
  }
  return event.has_value();
}

}  // namespace user

BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last) {
  if (message == nullptr) {
    return FALSE;
  }
  while (!user::TakeNext(message, window, first, last, true)) {
    if (user::AttachedHost() == nullptr) {
      // Nothing could ever arrive: end the loop rather than hang.
      *message = MSG{};
      message->message = WM_QUIT;
      return FALSE;
    }
    user::PumpHost(false);
  }
  return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove) {
  if (message == nullptr) {
    return FALSE;
  }
  const bool take = (remove & PM_REMOVE) != 0;
  if (user::TakeNext(message, window, first, last, take)) {
    return TRUE;
  }
  // An event may make no message (a move over a disabled window): look on.
  while (user::PumpHost(true)) {
    if (user::TakeNext(message, window, first, last, take)) {
      return TRUE;
    }
  }
  return FALSE;
}

BOOL WaitMessage() {
  MSG message;
  if (!user::TakeNext(&message, HWND(), 0, 0, false)) {
    user::PumpHost(false);
  }
  return TRUE;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && user::LookUp(window) == nullptr) {
    return FALSE;
  }
  user::TheQueue().posted.push_back(user::StampedMessage(window, message, wParam, lParam));
  return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const user::Window* target = user::LookUp(window);
  if (target == nullptr || target->procedure == nullptr) {
    return 0;
  }
  return target->procedure(window, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

LONG DispatchMessage(const MSG* message) {
  if (message == nullptr) {
    return 0;
  }
  if (message->message == WM_TIMER) {
    if (const TIMERPROC procedure = user::TimerProcedureOf(message->lParam)) {
      procedure(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
      return 0;
    }
  }
  if (message->message == WM_PAINT) {
    return user::SendPaintMessage(message->hwnd);
  }
  return SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
}

void PostQuitMessage(int exitCode) {
  user::TheQueue().quit = true;
  user::TheQueue().exitCode = exitCode;
}

DWORD GetMessageTime() { return user::TheQueue().lastTime; }

DWORD GetMessagePos() { return user::TheQueue().lastPosition; }
