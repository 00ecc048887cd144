// The non-client frame in the Windows 3.1 look: the border (sizing, dialog
// or thin), the caption with the control-menu box and the minimise and
// maximise buttons, and for a minimised window its icon title. Layout,
// hit-testing and drawing; the window system draws frames itself when they
// are exposed or change, with no WM_NCPAINT round trip.
#pragma once

#include "platform/user/windows/window.h"

namespace user {

enum class FrameKind { None, Border, Dialog, Thick };

FrameKind FrameOf(const Window& window);
int FrameThickness(FrameKind kind);
bool HasCaption(const Window& window);

// The client rectangle for a window rectangle, in the same coordinates.
RECT ClientFromWindowRect(const Window& window, const RECT& rect);

// Parts of the caption, in coordinates relative to the window's corner;
// empty rectangles for parts the window does not have.
struct CaptionLayout {
  RECT bar;
  RECT systemMenuBox;
  RECT minimizeButton;
  RECT maximizeButton;
};
CaptionLayout LayoutCaption(const Window& window);

// WM_NCHITTEST of DefWindowProc: an HT value for a screen point.
int FrameHitTest(const Window& window, POINT screenPoint);

// Draws the frame (or a minimised window's icon title) into its visible
// part of the screen. `pressed` shows a caption button held down (HT value).
void PaintFrame(const Window& window, int pressed = HTNOWHERE);

// Shows the control-menu box selected (inverted, while its menu is open or
// the keyboard's menu mode is on) or plain again.
void SelectSystemMenuBox(Window& window, bool selected);

}  // namespace user
