// The shade's rows from the sun's place, and their painting as one-pixel
// rows of a checkerboard ANDed onto the map.
#include "app/night_shade.h"

#include <cmath>
#include <numbers>

#include "app/main_window_values.h"
#include "core/clock_state.h"

namespace app {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The shipped map's projection, as the map generator (tools/map) draws it:
// Mercator, the left edge at 82.5 degrees east, running a whole turn east,
// the equator at 57.4 % of the height and 0.2238 of the height for each
// unit of the Mercator ordinate.
constexpr double kLeftLongitude = 82.5;
constexpr double kEquatorY = 0.574;
constexpr double kHeightPerOrdinate = 0.2238;

double LatitudeAt(double heightFraction) {
  return std::atan(std::sinh((kEquatorY - heightFraction) / kHeightPerOrdinate));
}

// The checkerboard's two rows (1 bits white: left alone by the AND), in
// the device rows of a monochrome bitmap: row 0 black at even columns.
HBITMAP MakeCheckerboard(int width) {
  const std::size_t stride = (static_cast<std::size_t>(width) + 15) / 16 * 2;
  std::vector<BYTE> bits(2 * stride);
  for (std::size_t i = 0; i < stride; ++i) {
    bits[i] = 0x55;
    bits[stride + i] = 0xAA;
  }
  return CreateBitmap(width, 2, 1, 1, bits.data());
}

NightShadeValues& Shade() { return TheMainWindowValues().nightShadeState; }

// The shade for the current Greenwich minute at this size.
void MakeShade(int width, int height) {
  const core::ClockState& clock = core::TheClockState();
  NightShadeValues& shade = Shade();
  shade.width = width;
  shade.height = height;
  shade.gmtDate = clock.GmtDate;
  shade.gmtMinute = clock.GmtTime / 60;
  shade.rows = NightRows(width, height, core::SunOverhead(clock.GmtDate, shade.gmtMinute * 60));
}

}  // namespace

std::vector<NightSpan> NightRows(int width, int height, core::SubsolarPoint sun) {
  std::vector<NightSpan> rows(static_cast<std::size_t>(std::max(height, 0)));
  if (width <= 0) return rows;
  const double tanDeclination = std::tan(sun.latitude * kDegree);
  const double pixelsPerDegree = width / 360.0;
  for (int y = 0; y < height; ++y) {
    // Day where the sun's hour angle H has cos H > -tan(latitude) tan(declination).
    const double dayEdge = -std::tan(LatitudeAt((y + 0.5) / height)) * tanDeclination;
    NightSpan& row = rows[static_cast<std::size_t>(y)];
    if (dayEdge >= 1.0) {  // polar night
      row = {0, width};
      continue;
    }
    if (dayEdge <= -1.0) continue;  // midnight sun
    const double halfDay = std::acos(dayEdge) / kDegree;
    // Night runs east from sunset's meridian to sunrise's; the pixels whose
    // centres (x + 0.5) fall within it.
    const double sunset = std::fmod(sun.longitude + halfDay - kLeftLongitude + 720.0, 360.0);
    const double first = sunset * pixelsPerDegree - 0.5;
    const double last = first + (360.0 - 2.0 * halfDay) * pixelsPerDegree;
    const int start = static_cast<int>(std::ceil(first));
    row = {start % width, static_cast<int>(std::ceil(last)) - start};
  }
  return rows;
}

void PaintNightShade(HDC dc, int width, int height) {
  if (Shade().width != width || Shade().height != height) MakeShade(width, height);
  const HBITMAP checkerboard = MakeCheckerboard(width);
  const HDC memory = CreateCompatibleDC(dc);
  const HGDIOBJ previous = SelectObject(memory, checkerboard);
  // A monochrome source's black takes the text colour and its white the
  // background colour: black on white, so the AND darkens only the black.
  const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
  const auto blit = [&](int x, int y, int length) {
    BitBlt(dc, x, y, length, 1, memory, x, y % 2, SRCAND);
  };
  for (int y = 0; y < height; ++y) {
    const NightSpan& row = Shade().rows[static_cast<std::size_t>(y)];
    const int beforeEdge = std::min(row.length, width - row.start);
    if (beforeEdge > 0) blit(row.start, y, beforeEdge);
    if (row.length > beforeEdge) blit(0, y, row.length - beforeEdge);
  }
  SetTextColor(dc, text);
  SetBkColor(dc, background);
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(checkerboard);
}

void RefreshNightShade(HWND window) {
  const core::ClockState& clock = core::TheClockState();
  const NightShadeValues& shade = Shade();
  RECT client;
  GetClientRect(window, &client);
  if (shade.width != client.right || shade.height != client.bottom ||
      (shade.gmtDate == clock.GmtDate && shade.gmtMinute == clock.GmtTime / 60)) {
    return;  // a new size is painted whole anyway, with a shade made for it
  }
  const std::vector<NightSpan> shown = shade.rows;
  MakeShade(client.right, client.bottom);
  if (shade.rows == shown) return;
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

}  // namespace app
