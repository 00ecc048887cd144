// The city labels on the running clock, pixel for pixel: after a tick the
// client area is what a full repaint of the map followed by that tick's
// labels shows, when Seattle's label becomes shorter ("12:59PM" to
// "1:00PM") at the start-up size, where labels overlap, and on a larger
// map, and when a menu closed over part of a label. The program's own map
// on the headless host, with the ticker switched off so that the whole
// client area is map and labels.
#include "app/city_labels.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/city_texts.h"
#include "app/clock_app.h"
#include "app/tests/app_fixture.h"
#include "data/cities.h"
#include "platform/framework/window.h"
#include "platform/user/window_system.h"
#include "res/program_resources.h"
#include "testing/files/source_tree.h"
#include "testing/machine.h"
#include "ticker/ticker_strip.h"

namespace app {

namespace {

constexpr double kSeattleX = 0.41;

class CityLabelsTest : public app_test::AppTest {
 protected:
  CityLabelsTest() : m_machine({.start = kernel::LocalDateTime{1993, 3, 5, 12, 59, 56, 0}}) {
    std::filesystem::copy_file(telra_testing::SourcePath("res/TELRAVGA.BMP"),
                               m_config.programDirectory / "TELRAVGA.BMP");
    res::RegisterProgramResources();
  }

  // Runs the clock and gives it the steps one by one, each when the clock
  // waits with nothing left to do; a step queues input or lets time pass.
  // After the last the clock is closed.
  void RunSteps(const std::vector<std::function<void()>>& steps) {
    auto application = std::make_unique<ClockApp>(SW_SHOWNORMAL);
    application->Initialize();
    m_main = application->MainWindow()->HWnd();
    std::size_t next = 0;
    for (const std::function<void()>& step : steps) {
      m_machine.Then([&next, &step] {
        ++next;
        step();
      });
    }
    m_machine.Then([this] { m_machine.RequestClose(); });
    EXPECT_EQ(application->Run(), 0);
    EXPECT_EQ(next, steps.size());
  }

  void Wait(std::uint32_t milliseconds) { m_machine.Host().WaitFor(milliseconds); }
  void OpenSystemMenu() {
    m_machine.Key(host::InputKind::KeyDown, VK_MENU);
    m_machine.Press(VK_SPACE);
    m_machine.Key(host::InputKind::KeyUp, VK_MENU);
  }
  void CloseMenu() { m_machine.Press(VK_ESCAPE); }

  POINT ClientOrigin() const {
    POINT origin{0, 0};
    ClientToScreen(m_main, &origin);
    return origin;
  }
  RECT Client() const {
    RECT client;
    GetClientRect(m_main, &client);
    return client;
  }
  // The client area as the screen shows it now, row by row.
  std::vector<std::uint32_t> ClientPixels() {
    const POINT origin = ClientOrigin();
    const RECT client = Client();
    std::vector<std::uint32_t> pixels;
    const host::Surface& screen = m_machine.Host().Screen();
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x)
        pixels.push_back(screen.Pixel(origin.x + x, origin.y + y));
    }
    return pixels;
  }
  // Seattle's label text as the last tick drew it.
  static std::string SeattleText() {
    std::size_t index = 0;
    for (const data::CityRecord& city : data::TheCityTable()) {
      if (std::strcmp(city.Name(), "Seattle,  ") == 0)
        return CurrentCityTexts().times[index].data();
      ++index;
    }
    return "";
  }
  int TextWidth(const char* text) const {
    const HDC dc = GetDC(m_main);
    const int width = LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
    ReleaseDC(m_main, dc);
    return width;
  }

  // Compares the client area with a full repaint of the map followed by the
  // labels of the clock values now, each of them drawn at its place in walk
  // order; leaves the reference on the screen.
  void ExpectFullRepaintWithLabels() {
    const std::vector<std::uint32_t> shown = ClientPixels();
    InvalidateRect(m_main, nullptr, TRUE);
    UpdateWindow(m_main);
    const HDC dc = GetDC(m_main);
    const RECT client = Client();
    SetBkColor(dc, kLabelBackground);
    std::size_t index = 0;
    for (const data::CityRecord& city : data::TheCityTable()) {
      if (city.OnMap()) {
        const char* text = CurrentCityTexts().times[index].data();
        TextOut(dc, static_cast<int>(client.right * city.LabelX()),
                static_cast<int>(client.bottom * city.LabelY()), text,
                static_cast<int>(std::strlen(text)));
      }
      ++index;
    }
    ReleaseDC(m_main, dc);
    const std::vector<std::uint32_t> expected = ClientPixels();
    ASSERT_EQ(shown.size(), expected.size());
    std::size_t differing = 0;
    std::ostringstream first;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] == expected[i]) continue;
      if (differing++ == 0) {
        first << " first at (" << i % static_cast<std::size_t>(client.right) << ", "
              << i / static_cast<std::size_t>(client.right) << "): " << std::hex << shown[i]
              << " for " << expected[i];
      }
    }
    EXPECT_EQ(differing, 0u) << "pixels differ;" << first.str();
  }

  // Seattle's label shrinks at the tick of 13:00:00, 4 seconds after the
  // start; `setUp` runs first, with the ticker off.
  void ExpectShorterSeattleShowsTheMapBesideIt(const std::function<void()>& setUp) {
    RunSteps({
        [&] {
          ticker::TheTickerState().TickerOff = true;
          setUp();
          Wait(3100);
        },
        [&] {
          EXPECT_EQ(SeattleText(), "12:59PM");
          Wait(1000);
        },
        [&] {
          EXPECT_EQ(SeattleText(), "1:00PM");
          ExpectFullRepaintWithLabels();
          Wait(0);
        },
    });
  }

  telra_testing::Machine m_machine;
  HWND m_main{};
};

// At 100 x 100 Seattle's label lies over New York's.
TEST_F(CityLabelsTest, ShorterLabelShowsTheMapBesideItAtTheStartUpSize) {
  ExpectShorterSeattleShowsTheMapBesideIt([] {});
}

TEST_F(CityLabelsTest, ShorterLabelShowsTheMapBesideItOnALargerMap) {
  ExpectShorterSeattleShowsTheMapBesideIt(
      [this] { SetWindowPos(m_main, HWND(), 0, 0, 560, 400, SWP_NOZORDER); });
}

// The system menu drops over the left part of Seattle's label, the label
// becomes shorter beneath it, the menu closes, and the next tick leaves
// the map and the labels as a full repaint shows them.
TEST_F(CityLabelsTest, MenuClosedOverPartOfALabelLeavesMapAndLabelsAfterTheNextTick) {
  RECT menu{};
  RunSteps({
      [&] {
        ticker::TheTickerState().TickerOff = true;
        SetWindowPos(m_main, HWND(), 0, 0, 600, 400, SWP_NOZORDER);
        OpenSystemMenu();
      },
      [&] {
        const HWND topmost = GetWindow(GetDesktopWindow(), GW_CHILD);
        ASSERT_NE(topmost, m_main) << "the menu is up";
        GetWindowRect(topmost, &menu);
        CloseMenu();
      },
      [&] {
        // The map as wide as puts the menu's right edge across the middle
        // of "12:59PM".
        RECT window;
        GetWindowRect(m_main, &window);
        const int labelX = menu.right - ClientOrigin().x - TextWidth("12:59PM") / 2;
        const int clientWidth = static_cast<int>(labelX / kSeattleX) + 1;
        SetWindowPos(m_main, HWND(), 0, 0,
                     clientWidth + (window.right - window.left) - Client().right, 400,
                     SWP_NOZORDER);
        Wait(3100);
      },
      [&] {
        ASSERT_EQ(SeattleText(), "12:59PM");
        const POINT origin = ClientOrigin();
        const int left = origin.x + static_cast<int>(Client().right * kSeattleX);
        EXPECT_LT(left, menu.right);
        EXPECT_GT(left + TextWidth("1:00PM"), menu.right)
            << "the shorter text's end lies beside the menu";
        OpenSystemMenu();
      },
      [&] { Wait(1000); },
      [&] {
        EXPECT_NE(GetWindow(GetDesktopWindow(), GW_CHILD), m_main) << "the menu is still up";
        EXPECT_EQ(SeattleText(), "1:00PM");
        CloseMenu();
      },
      [&] { Wait(1000); },
      [&] {
        ExpectFullRepaintWithLabels();
        Wait(0);
      },
  });
}

}  // namespace

}  // namespace app
