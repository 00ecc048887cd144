// The main window's mouse responses: band selection by click and drag, the
// ticker pause on every movement, and the zone report on a double-click.
// The window does not capture the mouse, so a drag ends where the pointer
// leaves it.
#include "app/map_ready.h"
#include "app/map_window.h"
#include "app/zone_report.h"
#include "data/zone_selection.h"
#include "ticker/ticker_strip.h"
#include "windows/city_list_window.h"

namespace app {

namespace {

void SelectBandUnder(HWND window, WORD x) {
  RECT client;
  GetClientRect(window, &client);
  data::SelectBandAt(x, client.right - client.left);
  if (windows::CityListShown()) windows::RefreshCityList();
}

}  // namespace

void MapWindow::ButtonDownResponse(framework::Message& message) {
  if (MapReady()) SelectBandUnder(HWnd(), message.LParamLow());
  DefaultProcessing(message);
}

void MapWindow::MouseMoveResponse(framework::Message& message) {
  const WORD x = message.LParamLow();
  const data::BandSpan span = data::TheZoneSelection().SelectedBandSpan;
  // The right edge counts as inside the band.
  const bool outsideBand = x < span.left || x > span.right;
  if (message.wParam == MK_LBUTTON && outsideBand && MapReady()) SelectBandUnder(HWnd(), x);
  ticker::PauseTicker();
  DefaultProcessing(message);
}

void MapWindow::ButtonUpResponse(framework::Message& message) { DefaultProcessing(message); }

void MapWindow::DoubleClickResponse(framework::Message& message) {
  ReportSelectedZone(HWnd());
  DefaultProcessing(message);
}

}  // namespace app
