// The window system as a whole: attaching it to a host (its clock, screen
// and input), the program's main window, and what automation and leak
// checks ask of it beyond the Windows-named calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/host/host.h"
#include "platform/user/user.h"

namespace user {

// Reads the system colours from WIN.INI, installs the host's clock, binds
// GDI to its screen and paints the empty desktop. Not owned; the host
// outlives the window system's use of it. A machine that had a host
// already is shut down first.
void AttachHost(host::Host& host);
// Destroys every window, then resets the machine context: timers, queue,
// input, classes, resources, GDI objects and DCs are as at boot, so the
// next AttachHost starts a machine like a new one.
void Shutdown();
host::Host* AttachedHost();

// The program's main window: the one the host's close button closes and
// whose caption and class icon become the real window's title and icon.
// By default the first top-level overlapped window created; the framework
// may name its main window explicitly.
void SetMainWindow(HWND window);
HWND MainWindow();

std::size_t LiveWindowCount();
std::size_t LiveTimerCount();
// When the next timer falls due, for a host or test that drives the clock.
std::optional<std::uint32_t> NextTimerDeadline();

// "arrow", "wait", a sizing cursor's name or the cursor's resource name.
std::string CursorName();

// The DC whose handle has these low 16 bits: what a message carrying an HDC
// in its 16-bit wParam (WM_ERASEBKGND, WM_CTLCOLOR) means.
HDC DCFromWParam(WPARAM wParam);

// True while a menu of the window system is open (its own modal loop runs).
bool MenuIsOpen();

}  // namespace user
