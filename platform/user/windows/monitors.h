// The monitors of the host's desktop as the window system sees them. One
// emulated screen covers them all; a window is maximised onto, or centred
// on, the one monitor that holds it, within that monitor's part of the work
// area. A window left off the monitors (one was unplugged) is moved back
// onto the primary one, as later Windows does.
#pragma once

#include <vector>

#include "platform/user/user.h"
#include "platform/user/windows/window.h"

namespace user {

struct MonitorArea {
  RECT monitor;  // screen pixels
  RECT work;     // the part of the work area on this monitor
  bool primary = false;
};

// The screen rectangle of every monitor together that maximised windows may
// fill: the whole screen, unless the host's desktop keeps parts for panels.
RECT WorkArea();
// The host's monitors, exactly one of them primary; a host without any
// gives one as large as the screen.
std::vector<MonitorArea> Monitors();
// The monitor that holds the most of `rect`; when none holds any, the
// nearest one.
MonitorArea MonitorOf(const RECT& rect);
// The monitor under the point, or the nearest one.
MonitorArea MonitorAt(POINT point);
// The monitor of a window where it is shown, or of a minimised window where
// it goes back to.
MonitorArea MonitorOfWindow(const Window& window);
// The monitor that a window owned by `owner` centres itself on: its
// owner's, or, with no owner, the pointer's.
MonitorArea MonitorForOwned(HWND owner);
// The same size, moved as little as it takes to lie inside `area`.
RECT MovedInto(const RECT& rect, const RECT& area);
// `width` x `height` centred in `area`, kept inside it as far as it fits.
RECT CentredIn(const RECT& area, int width, int height);
// Moves each top-level window that the monitors show less than half of
// (one was unplugged) onto the primary monitor; a maximised one fills the
// primary monitor's work area.
void MoveWindowsOntoMonitors();

}  // namespace user
