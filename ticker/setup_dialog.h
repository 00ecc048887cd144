// The setup dialog "MessageDlg": the ticker's speed on a scroll bar that
// takes effect while it moves, and the local time zone from a list of the
// 24 zones, applied by a double-click or by OK. The dialog has no Cancel
// button; the Close command of its system menu ends it and keeps what a
// double-click or the scroll bar has applied already.
#pragma once

#include "platform/framework/dialog.h"
#include "platform/framework/list_box.h"
#include "platform/framework/window_ref.h"

namespace ticker {

class SetupDialog : public framework::Dialog {
 public:
  // `mainWindow` owns the dialog and has the ticker's timers.
  explicit SetupDialog(framework::Window* mainWindow);

 protected:
  void SetupWindow() override;
  framework::ResponseTable Responses() const override;

 private:
  void ZoneListNotification(framework::Message& message);
  void OkButton(framework::Message& message);
  void SpeedScroll(framework::Message& message);
  // The list's selection becomes LocalZone and LocalZoneName; nothing
  // changes without a selection.
  void ApplySelectedZone();

  framework::WindowRef<framework::ListBox> m_zones;
};

// command_id::kSetup: runs a new SetupDialog modally through the application.
void OpenSetupDialog(framework::Window& mainWindow);

}  // namespace ticker
