// The main window's paint operation, its size response and the miniature
// shown while it is minimised.
#include "app/main_window_values.h"
#include "app/map_ready.h"
#include "app/map_window.h"
#include "app/program_name.h"

namespace app {

// Draws the map, or its miniature when minimised, and keeps MapReady false while doing so; without
// a bitmap it stays false and the mouse selects no band. A size change leads here by invalidating
// the client area, after making the miniature if one is due.
void MapWindow::Paint(HDC dc, PAINTSTRUCT& paint) {
  SetMapReady(false);
  if (MapBitmap) {
    const HDC memory = CreateCompatibleDC(dc);
    if (IsIconic(HWnd()) && MiniatureMade) {
      SelectObject(memory, Miniature);
      BitBlt(dc, 0, 0, kMiniatureSize, kMiniatureSize, memory, 0, 0, SRCCOPY);
    } else {
      RECT client;
      GetClientRect(HWnd(), &client);
      SelectObject(memory, MapBitmap);
      StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, MapWidth, MapHeight, SRCCOPY);
      if (TheMainWindowValues().nightShade) {
        PaintNightShade(dc, client.right, client.bottom, paint.rcPaint);
      }
    }
    DeleteDC(memory);
    SetMapReady(true);
  }
  if (IsIconic(HWnd())) SetWindowText(HWnd(), kProgramName);
}

void MapWindow::SizeResponse(framework::Message& message) {
  SetMapReady(false);
  const bool minimized = message.wParam == SIZE_MINIMIZED;
  if (minimized) SetWindowText(HWnd(), kProgramName);
  // One miniature serves until LoadMapBitmap takes a new map and clears MiniatureMade.
  if (!MiniatureMade && minimized && MapBitmap) {
    MakeMiniature(message.LParamLow(), message.LParamHigh());
  }
  // No erasing is asked for, since Paint stretches the map over the whole client area.
  InvalidateRect(HWnd(), nullptr, FALSE);
  SetMapReady(true);
}

void MapWindow::MakeMiniature(int width, int height) {
  const HDC windowDc = GetDC(HWnd());
  const HDC miniatureDc = CreateCompatibleDC(windowDc);
  const HDC mapDc = CreateCompatibleDC(windowDc);
  ReleaseDC(HWnd(), windowDc);
  const HGDIOBJ oldMiniature = SelectObject(miniatureDc, Miniature);
  const HGDIOBJ oldMap = SelectObject(mapDc, MapBitmap);
  const HCURSOR oldCursor = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
  StretchBlt(miniatureDc, 0, 0, width, height, mapDc, 0, 0, MapWidth, MapHeight, SRCCOPY);
  SetCursor(oldCursor);
  // The old bitmaps go back before the contexts are deleted, because a bitmap can be selected into
  // only one context at a time and Paint selects both of these again.
  SelectObject(miniatureDc, oldMiniature);
  SelectObject(mapDc, oldMap);
  DeleteDC(miniatureDc);
  DeleteDC(mapDc);
  MiniatureMade = true;
}

}  // namespace app
