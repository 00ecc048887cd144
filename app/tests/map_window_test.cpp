// The main window in-process on a headless machine: what its set-up puts
// in place (windows, timers, the map, the library) and that its end gives
// back every window, drawing object, device context, window timer and the
// library, keeping only the clock timer, which lives as long as the
// program, and writing the settings file, also when the host asks it to
// close while a modal box is up.
#include "app/map_window.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "app/clock_app.h"
#include "app/clock_program.h"
#include "app/main_window_handle.h"
#include "app/map_ready.h"
#include "app/settings_file.h"
#include "app/tests/app_fixture.h"
#include "core/clock_state.h"
#include "data/zone_selection.h"
#include "platform/gdi/screen.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/module_registry.h"
#include "platform/user/window_system.h"
#include "res/program_resources.h"
#include "testing/files/files.h"
#include "testing/machine.h"
#include "ticker/local_zone_name.h"
#include "ticker/ticker_values.h"
#include "windows/always_on_top.h"
#include "windows/city_list_window.h"
#include "windows/system_commands.h"
#include "windows/windows_version.h"

namespace app {

namespace {

class MapWindowTest : public app_test::AppTest {
 protected:
  MapWindowTest() : m_machine({.start = kernel::LocalDateTime{1993, 3, 5, 14, 7, 9, 0}}) {
    WriteProgramFile("TELRAVGA.BMP", app_test::MakeBitmapFile({.width = 96, .height = 48}));
    res::RegisterProgramResources();
  }

  // Handles what is waiting now, without letting time pass.
  static void Pump() { telra_testing::Machine::Pump(); }

  telra_testing::Machine m_machine;
};

TEST_F(MapWindowTest, EndGivesBackWhatTheStartTook) {
  const std::size_t objects = gdi::LiveObjectCount();
  const std::size_t dcs = gdi::LiveDCCount();
  const std::size_t windows = user::LiveWindowCount();
  const std::size_t timers = user::LiveTimerCount();
  const std::size_t modules = kernel::LoadedModuleCount();

  auto application = std::make_unique<ClockApp>(SW_SHOWNORMAL);
  application->Initialize();
  Pump();
  auto* window = dynamic_cast<MapWindow*>(application->MainWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(MainWindowHandle(), window->HWnd());
  EXPECT_TRUE(window->MapBitmapHandle());
  EXPECT_TRUE(MapReady()) << "painted with a map";
  EXPECT_STREQ(ticker::LocalZoneName(), "GMT-8 U.S. Pacific ") << "no settings file: LocalZone 8";
  EXPECT_TRUE(windows::IsWindows31());
  EXPECT_FALSE(windows::CityListShown());
  EXPECT_FALSE(windows::AlwaysOnTop());
  EXPECT_GT(user::LiveWindowCount(), windows + 1) << "the main window and the hidden city list";
  EXPECT_EQ(user::LiveTimerCount(), timers + 4) << "three ticker timers and the clock timer";
  EXPECT_GE(gdi::LiveObjectCount(), objects + 2) << "the map and its miniature";

  ShowWindow(window->HWnd(), SW_MINIMIZE);
  Pump();
  EXPECT_TRUE(window->HasMiniature());
  char caption[64];
  GetWindowText(window->HWnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Kestrane Telra Clock ");

  application.reset();
  Pump();
  EXPECT_EQ(gdi::LiveObjectCount(), objects);
  EXPECT_EQ(gdi::LiveDCCount(), dcs);
  EXPECT_EQ(user::LiveWindowCount(), windows);
  EXPECT_EQ(user::LiveTimerCount(), timers + 1) << "only the clock timer is left";
  EXPECT_EQ(kernel::LoadedModuleCount(), modules);
  EXPECT_TRUE(std::filesystem::exists(m_config.root / "WINDOWS" / "TELRA.INI"));
}

// Two runs in one process: whatever the first left in the program's
// records, the second main window starts as the first did.
TEST_F(MapWindowTest, ASecondRunStartsFromTheSameValues) {
  auto first = std::make_unique<ClockApp>(SW_SHOWNORMAL);
  first->Initialize();
  Pump();
  const HWND firstWindow = first->MainWindow()->HWnd();
  SendMessage(firstWindow, WM_SYSCOMMAND, command_id::kTicker, 0);
  SendMessage(firstWindow, WM_SYSCOMMAND, command_id::kCityList, 0);
  ticker::SpeedPosition() = 3;
  ticker::TheTickerState().TickerX = -40;
  ticker::SetLocalZoneName("left by the first run");
  data::SelectBandAt(300, 640);
  ASSERT_TRUE(ticker::TheTickerState().TickerOff);
  ASSERT_TRUE(windows::CityListShown());
  first.reset();
  Pump();

  auto second = std::make_unique<ClockApp>(SW_SHOWNORMAL);
  second->Initialize();
  EXPECT_FALSE(ticker::TheTickerState().TickerOff);
  EXPECT_EQ(ticker::TheTickerState().TickerX, 0);
  EXPECT_EQ(ticker::SpeedPosition(), ticker::kDefaultSpeedPosition);
  EXPECT_FALSE(windows::CityListShown());
  EXPECT_EQ(data::TheZoneSelection().SelectedBand, 0);
  EXPECT_STREQ(ticker::LocalZoneName(), "GMT-8 U.S. Pacific ");
  EXPECT_EQ(MainWindowHandle(), second->MainWindow()->HWnd());
}

// The miniature is the one slow drawing: the pointer shows the hourglass
// while the first minimisation makes it, and never again for the same map.
TEST_F(MapWindowTest, FirstMinimisationAloneShowsTheHourglass) {
  auto application = std::make_unique<ClockApp>(SW_SHOWNORMAL);
  application->Initialize();
  Pump();
  const HWND window = application->MainWindow()->HWnd();
  const auto waits = [this] {
    const auto& shapes = m_machine.Host().CursorShapes();
    return std::count(shapes.begin(), shapes.end(), "wait");
  };

  ShowWindow(window, SW_MINIMIZE);
  Pump();
  EXPECT_EQ(waits(), 1);
  EXPECT_EQ(m_machine.Host().CursorShapes().back(), "arrow")
      << "the pointer it replaced comes back";

  ShowWindow(window, SW_RESTORE);
  Pump();
  ShowWindow(window, SW_MINIMIZE);
  Pump();
  EXPECT_EQ(waits(), 1) << "the miniature is made once per map";
}

// The real window closed (its close button, or the session ending) while
// the About box is up: the box ends, the clock closes as its Close would,
// and the zone chosen before is written.
TEST_F(MapWindowTest, ACloseRequestUnderAModalBoxClosesTheClockAndKeepsItsZone) {
  auto application = std::make_unique<ClockApp>(SW_SHOWNORMAL);
  application->Initialize();
  Pump();
  core::TheClockState().LocalZone = -5;
  const HWND main = application->MainWindow()->HWnd();
  PostMessage(main, WM_SYSCOMMAND, command_id::kAbout, 0);
  bool requested = false;
  m_machine.Then([&] {
    requested = true;
    EXPECT_FALSE(IsWindowEnabled(main)) << "the About box is up";
    m_machine.RequestClose();
  });
  EXPECT_EQ(application->Run(), 0);
  EXPECT_TRUE(requested);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_EQ(static_cast<std::int16_t>(
                GetPrivateProfileInt(kSettingsSection, kLocalZoneKey, 0, kSettingsFile)),
            -5);
}

// A close that cannot store the zone. The user who closed the clock is
// told in an ownerless box once the main window has gone; at the session's
// end nobody is there to answer, so only standard error hears of it.
class UnsavedZoneTest : public MapWindowTest {
 protected:
  enum class Close { ByUser, BySessionEnd };

  // Runs the program, has it closed and answers the box if one comes;
  // returns whether one came.
  bool RunAndClose(bool readOnly, Close close) {
    const std::filesystem::path settings = m_config.root / "WINDOWS" / "TELRA.INI";
    telra_testing::WriteFile(settings, "[TelraClock]\r\nLocalZone=-5\r\n");
    if (readOnly) std::filesystem::permissions(settings, std::filesystem::perms(0444));
    m_machine.Then([this, close] {
      if (close == Close::BySessionEnd) {
        m_machine.EndSession();
      } else {
        PostMessage(MainWindowHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      }
    });
    bool boxShown = false;
    m_machine.Then([&boxShown] {
      boxShown = true;
      EXPECT_FALSE(IsWindow(MainWindowHandle())) << "the box comes once the window has gone";
      const HWND box = GetActiveWindow();
      EXPECT_EQ(GetWindow(box, GW_OWNER), HWND());
      char text[64];
      GetWindowText(box, text, sizeof text);
      EXPECT_STREQ(text, "Kestrane Telra Clock ");
      bool saysIt = false;
      for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        GetWindowText(child, text, sizeof text);
        saysIt = saysIt || std::string(text) == "Cannot save the settings in TELRA.INI.";
      }
      EXPECT_TRUE(saysIt);
    });
    m_machine.Then([this] { m_machine.Press(VK_RETURN); });
    // Without a box the steps after the close are nobody's to take.
    m_machine.WhenOutOfSteps([] { ADD_FAILURE() << "the program waited after its close"; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunClockProgram(SW_SHOWNORMAL), 0);
    m_told = testing::internal::GetCapturedStderr();
    m_stored = telra_testing::ReadFile(settings);
    std::filesystem::permissions(settings, std::filesystem::perms(0644));
    return boxShown;
  }

  std::string m_told;
  std::string m_stored;
};

TEST_F(UnsavedZoneTest, TheUsersCloseIsToldInABox) {
  EXPECT_TRUE(RunAndClose(true, Close::ByUser));
  EXPECT_TRUE(m_machine.Finished());
  EXPECT_NE(m_told.find("TELRA.INI: the file is read-only"), std::string::npos) << m_told;
  EXPECT_EQ(m_stored, "[TelraClock]\r\nLocalZone=-5\r\n");
}

TEST_F(UnsavedZoneTest, TheSessionsEndIsToldOnStandardErrorAlone) {
  EXPECT_FALSE(RunAndClose(true, Close::BySessionEnd));
  EXPECT_NE(m_told.find("TELRA.INI: the file is read-only"), std::string::npos) << m_told;
  EXPECT_EQ(m_stored, "[TelraClock]\r\nLocalZone=-5\r\n");
}

TEST_F(UnsavedZoneTest, AZoneSavedIsNotTold) {
  EXPECT_FALSE(RunAndClose(false, Close::ByUser));
  EXPECT_EQ(m_told, "");
  EXPECT_EQ(m_stored, "[TelraClock]\r\nLocalZone= -5\r\n");
}

}  // namespace

}  // namespace app
