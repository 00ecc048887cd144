// The modal loops' shared reading of the queue and holding of the mouse.
#include "platform/user/windows/modal_loop.h"

#include "platform/user/windows/close_request.h"

namespace user {

bool NextModalMessage(MSG& message) {
  if (GetMessage(&message, HWND(), 0, 0)) {
    return true;
  }
  PostQuitMessage(static_cast<int>(message.wParam));
  return false;
}

bool TrackModally(HWND captureWindow, HWND whileAlive, const std::function<bool(MSG&)>& step) {
  const ModalLoopScope loop(whileAlive);
  const HWND previousCapture = SetCapture(captureWindow);
  bool finished = true;
  while (IsWindow(whileAlive)) {
    MSG message;
    if (CloseIsPending() || !NextModalMessage(message)) {
      finished = false;
      break;
    }
    if (!step(message)) {
      break;
    }
  }
  // A step may have let the mouse go already (a press outside a menu).
  if (GetCapture() == captureWindow) {
    ReleaseCapture();
  }
  if (previousCapture && IsWindow(previousCapture)) {
    SetCapture(previousCapture);
  }
  return finished;
}

void DispatchWhileTracking(const MSG& message) {
  switch (message.message) {
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
      break;
    default:
      DispatchMessage(&message);
      break;
  }
}

}  // namespace user
