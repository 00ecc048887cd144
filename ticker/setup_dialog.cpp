// The setup dialog's set-up and responses.
#include "ticker/setup_dialog.h"

#include <memory>

#include "core/clock_state.h"
#include "data/zone_table.h"
#include "platform/framework/application.h"
#include "res/setup_dialog_template.h"
#include "ticker/local_zone_name.h"
#include "ticker/ticker_speed.h"
#include "ticker/ticker_strip.h"

namespace ticker {

namespace {

// Fills the setup dialog from the current state and writes the user's choices straight back to it.
// Scrolling changes the speed at once, while a zone is applied by a double-click or OK, both
// through ApplySelectedZone. Nothing is held back for the end, so closing the dialog undoes
// nothing.
constexpr const char* kSetupDialogResource = "MessageDlg";
constexpr int kSetupDialogResult = 0;

}  // namespace

SetupDialog::SetupDialog(framework::Window* mainWindow) : Dialog(mainWindow, kSetupDialogResource) {
  m_zones = MakeChild<framework::ListBox>(res::kZoneListId);
}

void SetupDialog::SetupWindow() {
  Dialog::SetupWindow();
  // The list index serves as the zone number in SetupWindow and ApplySelectedZone, so the names
  // must stay in table order.
  for (int zone = 0; zone < data::kZoneCount; ++zone) m_zones->AddString(data::ZoneName(zone));
  const HWND speedBar = GetDlgItem(HWnd(), res::kSpeedScrollBarId);
  SetScrollRange(speedBar, SB_CTL, 0, SpeedScaleMax, FALSE);
  SetScrollPos(speedBar, SB_CTL, SpeedPosition(), TRUE);
  SetDlgItemText(HWnd(), res::kLocalZoneNameId, LocalZoneName());
  m_zones->SetSelIndex(data::ZoneOfLocalZone(core::TheClockState().LocalZone));
}

framework::ResponseTable SetupDialog::Responses() const {
  static const framework::Response kTable[] = {
      framework::OnChild(res::kZoneListId, &SetupDialog::ZoneListNotification),
      framework::OnChild(IDOK, &SetupDialog::OkButton),
      framework::OnMessage(WM_HSCROLL, &SetupDialog::SpeedScroll),
  };
  return kTable;
}

void SetupDialog::ZoneListNotification(framework::Message& message) {
  // Other notifications, such as a moved selection, change nothing; OkButton reads the selection
  // itself.
  if (message.NotificationCode() != LBN_DBLCLK) return;
  ApplySelectedZone();
  SetDlgItemText(HWnd(), res::kLocalZoneNameId, LocalZoneName());
}

void SetupDialog::OkButton(framework::Message&) {
  ApplySelectedZone();
  CloseDialog(kSetupDialogResult);
}

void SetupDialog::SpeedScroll(framework::Message& message) {
  // The scroll bar comes as the 16-bit handle in the high word.
  const HWND speedBar = GetDlgItem(HWnd(), res::kSpeedScrollBarId);
  if (LOWORD(speedBar.value) != message.LParamHigh()) return;
  // A reference to the stored position: assigning to it keeps the value for the next time the
  // dialog opens.
  std::uint16_t& position = SpeedPosition();
  position = ScrolledSpeedPosition(position, message.wParam, message.LParamLow());
  const TickerSpeed speed = SpeedPositionToSpeed(position);
  TheTickerState().TickerBaseInterval = speed.baseInterval;
  TheTickerState().TickerStepPixels = speed.stepPixels;
  SetScrollPos(speedBar, SB_CTL, position, TRUE);
  // Restarts the timers on the main window, which owns them, so that the new interval applies
  // while the dialog is still open.
  StartTickerTimers(Parent()->HWnd());
  message.result = TRUE;
}

void SetupDialog::ApplySelectedZone() {
  const int zone = m_zones->GetSelIndex();
  // With no zone selected the old one stays, and OK still closes the dialog.
  if (zone == LB_ERR) return;
  char name[kLocalZoneNameSize] = {};
  if (m_zones->GetSelString(name, sizeof name) == LB_ERR) return;
  SetLocalZoneName(name);
  // A zone without a matching LocalZone value changes the shown name only.
  if (const auto localZone = data::LocalZoneOfZone(zone))
    core::TheClockState().LocalZone = *localZone;
}

void OpenSetupDialog(framework::Window& mainWindow) {
  framework::Window::GetApplication()->ExecDialog(std::make_unique<SetupDialog>(&mainWindow));
}

}  // namespace ticker
