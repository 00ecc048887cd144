// The city list popup, its list box and its report, and the weak reference
// through which the commands reach it.
#include "windows/city_list_window.h"

#include <string>

#include "core/clock_state.h"
#include "data/cities.h"
#include "data/zone_selection.h"
#include "data/zone_table.h"
#include "text/picture_format.h"
#include "windows/command_values.h"

namespace windows {

namespace {

constexpr const char* kCityListTitle = "City List";
constexpr int kPopupWidth = 120;
constexpr int kPopupHeight = 100;
constexpr int kListWidth = 119;
constexpr int kListHeight = 80;
// The report names the city by at most this many characters.
constexpr int kMaxCityLength = 30;
// Any window class name fits.
constexpr int kClassNameSize = 256;

// Shows or hides the popup and keeps the check mark of command_id::kCityList; with the
// popup gone, it stays hidden.
void ShowCityList(HWND mainWindow, bool show) {
  CommandValues& values = TheCommandValues();
  CityListWindow* window = values.cityList.Get();
  show = show && window != nullptr;
  values.cityListShown = show;
  CheckMenuItem(GetSystemMenu(mainWindow, FALSE), command_id::kCityList,
                show ? MF_CHECKED : MF_UNCHECKED);
  if (window != nullptr) ShowWindow(window->HWnd(), show ? SW_SHOW : SW_HIDE);
}

}  // namespace

CityListWindow::CityListWindow(framework::Window* mainWindow, std::string className)
    : Window(mainWindow, kCityListTitle), m_className(std::move(className)) {
  Attributes().style = WS_POPUP | WS_CAPTION;
  Attributes().x = 0;
  Attributes().y = 0;
  Attributes().width = kPopupWidth;
  Attributes().height = kPopupHeight;
  // The list box object's defaults are the style the list needs: child,
  // visible, group, tab stop, border, vertical scroll bar, notify, sort.
  m_cities = MakeChild<framework::ListBox>(kCityListBoxId, 0, 0, kListWidth, kListHeight);
}

LPCSTR CityListWindow::GetClassName() const { return m_className.c_str(); }

framework::ResponseTable CityListWindow::Responses() const {
  static const framework::Response kTable[] = {
      framework::OnChild(kCityListBoxId, &CityListWindow::CityNotification),
      framework::OnMessage(WM_CLOSE, &CityListWindow::CloseResponse),
  };
  return kTable;
}

void CityListWindow::Refill(int band) {
  m_cities->ClearList();
  for (const data::CityRecord& city : data::TheCityTable()) {
    if (city.Band() == band) m_cities->AddString(city.Name());
  }
}

void CityListWindow::CloseResponse(framework::Message& message) {
  if (Parent() != nullptr) ShowCityList(Parent()->HWnd(), false);
  message.result = 0;
}

void CityListWindow::CityNotification(framework::Message& message) {
  if (message.NotificationCode() == LBN_SELCHANGE) ReportSelectedCity();
}

void CityListWindow::ReportSelectedCity() {
  char city[kMaxCityLength + 1] = {};
  if (m_cities->GetSelString(city, sizeof city) == LB_ERR) return;
  // The selected band's zone and offset, not the city's own.
  const data::ZoneSelection& selection = data::TheZoneSelection();
  core::TimeOfDay time = 0;
  core::DayNumber date = 0;
  core::ZoneTimeAndDate(selection.SelectedBandOffset, time, date);
  char timeText[text::kMaxPictureLength + 1] = {};
  text::FormatTime(timeText, "Hh:mm tt", time, text::Trim::KeepBlanks);
  const std::string report = std::string(city) + " is located in the " +
                             data::ZoneName(selection.SelectedBand) +
                             " time zone. The current time is " + timeText;
  MessageBox(HWnd(), report.c_str(), city, MB_OK);
}

void CreateCityListWindow(framework::Window& mainWindow) {
  char className[kClassNameSize] = {};
  GetClassName(mainWindow.HWnd(), className, kClassNameSize);
  TheCommandValues().cityList = mainWindow.MakeChild<CityListWindow>(std::string(className));
  if (CityListWindow* window = TheCommandValues().cityList.Get())
    ShowWindow(window->HWnd(), SW_HIDE);
}

void ToggleCityList(HWND mainWindow) { ShowCityList(mainWindow, !CityListShown()); }

void RefreshCityList() {
  if (CityListWindow* window = TheCommandValues().cityList.Get()) {
    window->Refill(data::TheZoneSelection().SelectedBand);
  }
}

}  // namespace windows
