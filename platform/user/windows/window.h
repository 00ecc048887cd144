// A window of the emulated machine as the window system keeps it: its
// class and procedure, styles, place among its parent's children (the
// z-order), rectangles, update region and system menu. Windows live in one
// table behind HWNDs; the desktop is the root of the tree.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/user/user.h"
#include "platform/user/windows/window_class.h"

namespace user {

struct Window {
  HWND handle;
  std::shared_ptr<const WindowClass> windowClass;
  WNDPROC procedure = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  Window* parent = nullptr;       // the desktop for top-level windows; null for the desktop
  Window* owner = nullptr;        // top-level windows only; not owned
  std::vector<Window*> children;  // z-order, topmost first; not owned
  RECT rect;                      // in the parent's client coordinates (screen for top-level)
  RECT client;                    // the client area, in the same coordinates
  RECT normalRect;                // where a minimised or maximised window goes back to
  bool normalRectValid = false;
  bool restoreMaximized = false;            // minimised from the maximised state
  int iconSlot = -1;                        // the place in the row of icons while minimised
  std::vector<std::string> iconTitleLines;  // the caption wrapped under the icon
  SIZE iconTitleSize;
  WORD id = 0;
  std::vector<BYTE> extraBytes;
  LONG userData = 0;
  gdi::Region update;  // client coordinates
  bool eraseBackground = false;
  bool activeFrame = false;            // the caption shows the active colours
  bool systemMenuBoxSelected = false;  // its menu is open, or the keyboard's menu mode is on
  bool destroying = false;
  HMENU systemMenu;  // the window's own copy; null until asked for

  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Iconic() const { return (style & WS_MINIMIZE) != 0; }
  bool Zoomed() const { return (style & WS_MAXIMIZE) != 0; }
  bool Disabled() const { return (style & WS_DISABLED) != 0; }
  bool IsChild() const { return (style & WS_CHILD) != 0; }
};

// The window behind a handle; null for a null, stale or wrong handle, and
// for the desktop unless `desktopToo`.
Window* LookUp(HWND handle, bool desktopToo = false);
Window& Desktop();
bool IsDesktop(const Window& window);
bool IsTopLevel(const Window& window);
Window& TopLevelOf(Window& window);
// True when `owner` owns `window`, itself or through a window it owns.
bool IsOwnedBy(const Window& window, const Window& owner);

HWND AddWindow(std::unique_ptr<Window> window);
void RemoveWindow(HWND handle);
std::size_t WindowCount();  // without the desktop

// Every window in paint order: top-level windows topmost first, each before
// its children. The walk takes a copy, so the callback may change the tree.
std::vector<HWND> WindowsInZOrder();
// The top-level windows, topmost first. A walk that calls out into program
// code goes by these handles, looking each up as it comes to it: any window
// may be gone by then.
std::vector<HWND> TopLevelWindows();

// Tells the host when the main window's caption changes.
void MainWindowTextChanged(const Window& window);

// Forgets every window and class-independent state: Shutdown and tests.
void ResetWindows(RECT screen);

}  // namespace user
