// The night side of the map (TELRA.INI's NightShade=1): where the sun is
// below the horizon at the current Greenwich time, the map is darkened by
// a 50 % dither of black, every other pixel in a checkerboard, so strips,
// coasts and colours stay visible. The shade is worked out once a minute
// for the client area's size, row by row in the map's own projection, and
// applied as part of the map's painting; labels and ticker draw over it.
#pragma once

#include <vector>

#include "core/calendar.h"
#include "core/sun_position.h"
#include "core/time_of_day.h"
#include "platform/user/user.h"

namespace app {

// One row's night: `length` pixels from `start`, running on past the right
// edge onto the left one (the map is a whole turn of the earth).
struct NightSpan {
  int start = 0;
  int length = 0;
  friend bool operator==(const NightSpan&, const NightSpan&) = default;
};

// The night of each row of a map `width` x `height` pixels, judged at the
// pixels' centres, with the sun overhead at `sun`.
std::vector<NightSpan> NightRows(int width, int height, core::SubsolarPoint sun);

// The shade on the screen, kept in the main window's record.
struct NightShadeValues {
  int width = 0;
  int height = 0;
  core::DayNumber gmtDate = core::kNoDayNumber;
  core::TimeOfDay gmtMinute = core::kNoTime;
  std::vector<NightSpan> rows;
};

// Darkens the night side, within `area`, of the map just drawn over the
// client area of `width` x `height` pixels; the shade of the screen's
// minute, made anew only for a new size.
void PaintNightShade(HDC dc, int width, int height, const RECT& area);

// Once a tick: when Greenwich time has passed a minute and the night has
// moved, the map is painted again with the new shade.
void RefreshNightShade(HWND window);

}  // namespace app
