// The shade's rows from the sun's place; their painting as a mask of
// checkerboard night ANDed onto the map, a band of rows at a time; and the
// minute's repaint of only the columns whose night changed.
#include "app/night_shade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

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

// The black bar along the map's bottom, with each strip's offset, is no
// place on earth: it stays unshaded, so its numbers read in polar night too.
// Its rows of the 480 of the map, mapped to the client as the map's stretch
// maps them (a row shows the map row its top falls in).
constexpr int kMapRows = 480;
constexpr int kScaleBarTop = 469;
bool InScaleBar(int y, int height) { return std::int64_t{y} * kMapRows / height >= kScaleBarTop; }

double LatitudeAt(double heightFraction) {
  return std::atan(std::sinh((kEquatorY - heightFraction) / kHeightPerOrdinate));
}

// A minute's changes are gathered, and the shade is drawn, by bands of so
// many rows: each band's changed columns are a repaint or two, and each
// band of a paint one blit of a mask made for it.
constexpr int kBandRows = 32;
// Changed columns of a band this close together are repainted as one: a
// slanting edge moves a little in every row, a step further each row.
constexpr int kMergeGap = 64;

// Columns [left, right) of a run that may go past the right edge, as at
// most two runs inside [0, width).
template <class Use>
void ForEachPiece(int left, int right, int width, Use use) {
  if (left >= right) return;
  if (left < width) use(left, std::min(right, width));
  if (right > width) use(std::max(left, width) - width, right - width);
}

// The columns whose night differs between two shades of a row: where the
// start moved and where the end moved, each the short way round. A row
// that turns all day or all night, or an edge that jumped (the clock was
// set), changes whole.
template <class Use>
void ForEachChange(const NightSpan& before, const NightSpan& after, int width, Use use) {
  if (before == after) return;
  const auto whole = [&] { use(0, width); };
  if (before.length == 0 || after.length == 0 || before.length == width || after.length == width) {
    return whole();
  }
  const auto moved = [&](int from, int to) {
    const int forward = ((to - from) % width + width) % width;
    if (forward == 0) return true;
    const int distance = std::min(forward, width - forward);
    if (distance > width / 8) return false;
    const int left = forward == distance ? from : to;
    ForEachPiece(left, left + distance, width, use);
    return true;
  };
  if (!moved(before.start, after.start) ||
      !moved(before.start + before.length, after.start + after.length)) {
    whole();
  }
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
    if (InScaleBar(y, height)) break;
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

void PaintNightShade(HDC dc, int width, int height, const RECT& area) {
  // Greenwich time is known from the first tick on; the map painted before
  // it goes without a shade for that second.
  if (Shade().gmtDate == core::kNoDayNumber) return;
  // A new size, or a paint of the whole map (a restored window), takes the
  // current minute: nothing of an older shade is left on the screen.
  const core::ClockState& clock = core::TheClockState();
  const bool whole =
      area.left <= 0 && area.top <= 0 && area.right >= width && area.bottom >= height;
  if (Shade().width != width || Shade().height != height ||
      (whole && (Shade().gmtDate != clock.GmtDate || Shade().gmtMinute != clock.GmtTime / 60))) {
    MakeShade(width, height);
  }
  const int left = std::max(area.left, 0);
  const int right = std::min(area.right, width);
  if (left >= right) return;
  // A monochrome source's black takes the text colour and its white the
  // background colour: black on white, so the AND darkens only the black.
  const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
  const HDC memory = CreateCompatibleDC(dc);
  const std::size_t stride = (static_cast<std::size_t>(right - left) + 15) / 16 * 2;
  for (int top = std::max(area.top, 0); top < std::min(area.bottom, height); top += kBandRows) {
    const int bottom = std::min({top + kBandRows, area.bottom, height});
    // The band's mask, in the device rows of a monochrome bitmap: white (1)
    // is left alone, black (0) where it is night and column plus row is even.
    std::vector<BYTE> bits(stride * static_cast<std::size_t>(bottom - top), 0xFF);
    bool night = false;
    for (int y = top; y < bottom; ++y) {
      const NightSpan& row = Shade().rows[static_cast<std::size_t>(y)];
      BYTE* line = bits.data() + stride * static_cast<std::size_t>(y - top);
      ForEachPiece(row.start, row.start + row.length, width, [&](int from, int to) {
        from = std::max(from, left);
        to = std::min(to, right);
        for (int x = from + (from + y) % 2; x < to; x += 2) {
          const int column = x - left;
          line[column / 8] &= static_cast<BYTE>(~(0x80u >> (column % 8)));
          night = true;
        }
      });
    }
    if (!night) continue;
    const HBITMAP mask = CreateBitmap(right - left, bottom - top, 1, 1, bits.data());
    const HGDIOBJ previous = SelectObject(memory, mask);
    BitBlt(dc, left, top, right - left, bottom - top, memory, 0, 0, SRCAND);
    SelectObject(memory, previous);
    DeleteObject(mask);
  }
  DeleteDC(memory);
  SetTextColor(dc, text);
  SetBkColor(dc, background);
}

void RefreshNightShade(HWND window) {
  const core::ClockState& clock = core::TheClockState();
  const NightShadeValues& shade = Shade();
  RECT client;
  GetClientRect(window, &client);
  if (shade.gmtDate == core::kNoDayNumber) {  // the first tick: the first shade
    MakeShade(client.right, client.bottom);
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    return;
  }
  if (shade.width != client.right || shade.height != client.bottom ||
      (shade.gmtDate == clock.GmtDate && shade.gmtMinute == clock.GmtTime / 60)) {
    return;  // a new size is painted whole anyway, with a shade made for it
  }
  const std::vector<NightSpan> shown = shade.rows;
  MakeShade(client.right, client.bottom);
  // Only what changed is painted again: a thin band along each edge of
  // the night, a few rectangles to a band of rows.
  const int width = client.right;
  std::vector<std::pair<int, int>> columns;
  for (int top = 0; top < client.bottom; top += kBandRows) {
    const int bottom = std::min(top + kBandRows, static_cast<int>(client.bottom));
    columns.clear();
    for (int y = top; y < bottom; ++y) {
      const auto row = static_cast<std::size_t>(y);
      ForEachChange(shown[row], shade.rows[row], width,
                    [&](int left, int right) { columns.emplace_back(left, right); });
    }
    std::ranges::sort(columns);
    for (std::size_t i = 0; i < columns.size();) {
      RECT band{columns[i].first, top, columns[i].second, bottom};
      for (++i; i < columns.size() && columns[i].first <= band.right + kMergeGap; ++i) {
        band.right = std::max(band.right, columns[i].second);
      }
      // Painted one by one: a paint of one rectangle is a few small blits,
      // where one paint of all the bands would walk them all at each blit.
      InvalidateRect(window, &band, FALSE);
      UpdateWindow(window);
    }
  }
}

}  // namespace app
