// Holding the X pointer for the window system while it captures the mouse
// (a menu, a move or size loop, a drag): every pointer event comes to the
// program, wherever the pointer is, as a capture has it on Windows. X's own
// grab of a pressed window does not last: SDL lets go of it when a window
// grows under the pointer or the focus changes, so the hold is an active
// grab of its own, taken back whenever SDL drops it.
//
// The events come to the root window, which SDL does not take for one of
// its own (their root positions are all that counts), so SDL's handling of
// crossings into its windows stays out of it. The pointer shows the window
// system's shape meanwhile, drawn from the same pictures as SDL's cursors.
// The grab is synchronous for buttons: each press or release waits for the
// program to read it, so that a press outside the program's windows that
// ends a menu can be handed on to the window it landed on, as though there
// had been no hold, and the desktop does with it what it does with a click
// (the manager's own grabs on that window included: it gets the focus).
// Grabbing from the root keeps those grabs in the replay's path.
#pragma once

#include <map>
#include <string>

namespace host {

class X11PointerHold {
 public:
  // `display` is Xlib's connection; the pointer's pictures are drawn
  // `scale` real pixels to a pixel.
  X11PointerHold(void* display, int scale);
  ~X11PointerHold();
  X11PointerHold(const X11PointerHold&) = delete;
  X11PointerHold& operator=(const X11PointerHold&) = delete;

  // The X window the held pointer's events come to.
  unsigned long EventWindow() const { return m_window; }
  // Takes or lets go of the pointer.
  void Hold(bool hold);
  // Someone else let go of the grab (SDL, settling a change of focus):
  // taken again while the hold lasts.
  void Retake();
  // The pointer's shape, by the window system's name for it.
  void Show(const std::string& shape);
  // A button event of the held pointer was read: the next may come. With
  // `handOn`, the press is instead handed to the window under the pointer,
  // which ends the hold.
  void ButtonRead(bool handOn);

 private:
  unsigned long CursorOf(const std::string& shape);
  void Grab();

  void* m_display;
  int m_scale;
  unsigned long m_window = 0;  // the root
  bool m_held = false;
  std::string m_shape = "arrow";
  std::map<std::string, unsigned long> m_cursors;  // X cursors, made on first use
};

}  // namespace host
