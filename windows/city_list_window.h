// The city list: a small popup "City List", owned by the main window, that
// lists the cities of the zone band selected last on the map. Choosing a
// city reports the current time of that band's zone. command_id::kCityList shows and
// hides it; a band selection refills it while it is shown. Closing it
// (Alt+F4) hides it as that command does, so it lives for the whole run; should it
// still be destroyed by other means, the functions here leave it alone,
// since they hold it only by a WindowRef.
#pragma once

#include <string>

#include "platform/framework/list_box.h"
#include "platform/framework/window.h"
#include "platform/framework/window_ref.h"
#include "res/command_ids.h"

namespace windows {

inline constexpr int kCityListBoxId = 101;

class CityListWindow : public framework::Window {
 public:
  // `className`: the main window's registered class, which the popup shares.
  CityListWindow(framework::Window* mainWindow, std::string className);

  // Empties the list and adds the cities filed under `band`.
  void Refill(int band);

 protected:
  LPCSTR GetClassName() const override;
  framework::ResponseTable Responses() const override;

 private:
  void CloseResponse(framework::Message& message);
  void CityNotification(framework::Message& message);
  void ReportSelectedCity();

  std::string m_className;
  framework::WindowRef<framework::ListBox> m_cities;
};

// The main window's set-up: constructs and creates the popup, hidden, and
// keeps a weak reference to it for the run.
void CreateCityListWindow(framework::Window& mainWindow);

// command_id::kCityList: shows or hides the popup and keeps the check mark
// of its item; the list is not refilled. With the popup gone, it stays hidden.
void ToggleCityList(HWND mainWindow);

// After a band selection while the popup is shown: the cities of
// SelectedBand, in the list's own sorted order.
void RefreshCityList();

// True while the popup is shown; the main window's constructor sets false.
bool CityListShown();
void SetCityListShown(bool shown);

}  // namespace windows
