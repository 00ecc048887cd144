// For the tests of a host of native windows: runs the program's loop over
// the steps queued on the machine, and on until the host has heard of what
// they did (the window system tells it before each wait).
#pragma once

#include "platform/user/user.h"
#include "testing/machine.h"

namespace user::testing {

inline void Settle(telra_testing::Machine& machine) {
  machine.Wait(1);
  machine.Then([] { PostQuitMessage(0); });
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

}  // namespace user::testing
