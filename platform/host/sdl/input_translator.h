// Turns SDL's input events into the emulated machine's InputEvents: mouse
// positions through the viewport into screen pixels, keys into virtual keys
// followed by the characters they type, typed text into Windows-1252 bytes,
// and the window's close into a close request.
#pragma once

#include <SDL_events.h>

#include <deque>
#include <optional>

#include "platform/host/host.h"
#include "platform/host/sdl/screen_layout.h"

namespace host {

class InputTranslator {
 public:
  // Appends what `event` means to the machine (often nothing).
  void Translate(const SDL_Event& event, const Viewport& viewport, std::deque<InputEvent>& out);
  // A mouse event at a pixel of the window the viewport maps (the seamless
  // device's: the whole display).
  void Mouse(InputKind kind, PixelPoint window, const Viewport& viewport, MouseButton button,
             std::deque<InputEvent>& out);

 private:
  // Moves within one screen pixel (a scaled window has several per screen
  // pixel) tell the machine nothing new.
  std::optional<PixelPoint> m_lastMouse;
};

}  // namespace host
