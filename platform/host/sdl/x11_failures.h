// How the SDL devices hold up when the X server misbehaves. A window of ours
// that someone else destroyed (xdotool windowclose, a crashed window
// manager) makes later requests on it fail: those errors are expected and
// passed over, instead of Xlib's default of ending the process. When the
// server itself goes away, the action set here runs (the program's settings
// are written) without touching X again, and the process ends with 0, as
// a session's end would end it.
#pragma once

#include <functional>

struct SDL_Window;

namespace host {

// What to save when the display is lost; the process ends right after.
void SetDisplayLostAction(std::function<void()> action);
// Installs the handlers on the connection behind `window`, once.
void HoldUpOnX11(SDL_Window* window);

}  // namespace host
