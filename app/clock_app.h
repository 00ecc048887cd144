// ClockApp, the application object: it makes the main window, then loads
// the accelerator table and starts the one-second clock timer, whose
// procedure is the clock tick.
#pragma once

#include "platform/framework/application.h"

namespace app {

class ClockApp : public framework::Application {
 public:
  explicit ClockApp(int showCommand);

 protected:
  void InitInstance() override;
  void InitMainWindow() override;
};

}  // namespace app
