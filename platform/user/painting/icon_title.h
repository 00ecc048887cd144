// The title under a minimised window's icon: the caption wrapped at word
// breaks onto at most three lines of the icon spacing's width, as Windows
// 3.1 does with IconTitleWrap on.
#pragma once

#include "platform/user/windows/window.h"

namespace user {

// Lays the title out for the window's caption (call while it is minimised
// and whenever its caption changes then).
void LayOutIconTitle(Window& window);
// Draws it into `dc`, whose origin is the title's top-left corner.
void DrawIconTitle(HDC dc, const Window& window);

}  // namespace user
