// Which window object owns which system window. The framework's window and
// dialog procedures look the object up here for every message; a control
// that keeps its system class is entered too, so that its notifications can
// be reflected to it. A window being created is entered at its first message.
#pragma once

#include "platform/user/user.h"

namespace framework {

class Window;

namespace registry {

Window* Find(HWND window);
void Enter(HWND window, Window& object);
void Remove(HWND window);

// The object whose system window is being created: the next unknown window
// that reaches a framework procedure belongs to it.
void ExpectCreation(Window& object);
void EndCreation(const Window& object);
// The object of `window`, entering it first if it is the one being created.
Window* FindOrClaim(HWND window);

}  // namespace registry
}  // namespace framework
