// What the window system needs of GDI beyond the Windows-named calls: the
// binding to the host's screen, device contexts onto a window's part of it,
// the record of drawn texts that automation prints, object counts for leak
// checks, and PNG snapshots.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/host/surface.h"
#include "platform/kernel/windows_types.h"

namespace gdi {

// Binds GDI to the screen it draws on. Not owned; called once at start-up.
void AttachScreen(host::Surface& screen);
host::Surface& Screen();

// A DC onto the screen for a window: coordinates are relative to `origin`
// (screen pixels), and drawing is clipped to `visible` (screen pixels).
// `owner` is remembered for the record of drawn texts.
HDC CreateWindowDC(HWND owner, POINT origin, const Region& visible);
// The window system moves a DC it holds when its window moves or is covered.
void UpdateWindowDC(HDC dc, POINT origin, const Region& visible);
HWND OwnerOfDC(HDC dc);

struct DrawnText {
  HWND window;
  int x = 0;
  int y = 0;
  std::string text;
};
// Every TextOut and ExtTextOut into a window DC, in drawing order, since the
// last call, while recording is on. Bounded: a long unattended run keeps
// only the newest entries.
std::vector<DrawnText> TakeDrawnTexts();
// Recording is off until automation or a test that reads the texts asks
// for it, so a real window spends nothing on it. Switching it off forgets
// what was recorded.
void RecordDrawnTexts(bool on);

// Live GDI objects (bitmaps, fonts, brushes, regions) and DCs made by
// programs; stock objects are not counted.
std::size_t LiveObjectCount();
std::size_t LiveDCCount();

bool WritePng(const host::Surface& surface, const std::string& path);

}  // namespace gdi
