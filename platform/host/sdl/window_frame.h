// The frame the window manager draws around the window, so that a window
// meant to fill the display can leave room for it. SDL learns the frame only
// once the manager has taken the window on, a moment after it is shown.
#pragma once

struct SDL_Window;

namespace host {

struct WindowFrame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool Empty() const { return top + left + bottom + right == 0; }
};

// Waits, for a short while at most, until the window manager tells the
// frame; an empty frame when there is no manager that tells one.
WindowFrame AwaitWindowFrame(SDL_Window* window);

}  // namespace host
