// The main window's costs: one clock tick's texts (caption, ticker text,
// the 22 city times) against glibc making the same texts with localtime_r
// and strftime, and with the cities' real clocks from the tz database; one
// tick with its nine labels drawn on a 1920 x 1080 client; the night
// shade's rows for a minute, its part of a whole paint, and a minute's tick
// of the clock's window at that size with and without the shade; and
// start-up from the application object to the first paint of the map.
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <memory>

#include "app/clock_app.h"
#include "app/clock_tick.h"
#include "app/main_window_handle.h"
#include "app/main_window_values.h"
#include "app/map_ready.h"
#include "app/night_shade.h"
#include "app/ticker_text.h"
#include "core/clock_state.h"
#include "core/sun_position.h"
#include "data/cities.h"
#include "platform/gdi/screen.h"
#include "platform/user/window_system.h"
#include "res/program_resources.h"
#include "testing/files/source_tree.h"
#include "testing/files/temp_machine.h"
#include "testing/machine.h"
#include "text/picture_format.h"

namespace {

constexpr kernel::LocalDateTime kStart{1993, 3, 5, 14, 7, 9, 0};

// A machine whose program directory holds the map of the source tree and
// whose drive lies in a temporary directory, with a headless screen.
class BenchMachine {
 public:
  BenchMachine(int width, int height, kernel::LocalDateTime start = kStart)
      : m_disk({.programDirectory = telra_testing::SourcePath("res")}),
        m_machine({.start = start, .width = width, .height = height}) {
    res::RegisterProgramResources();
  }
  host::HeadlessHost& Host() { return m_machine.Host(); }

 private:
  telra_testing::TempMachine m_disk;
  telra_testing::Machine m_machine;
};

// Handles what is waiting now, until `done` holds or nothing is left.
template <class Done>
void PumpUntil(Done done) {
  MSG message;
  while (!done() && PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

// What a tick does without drawing, with the clock moving `step` ms per
// tick: 1000 is the running clock (a new minute every 60th tick), 60000 a
// new minute at every tick, so every city is formatted again.
void ClockTickTexts(benchmark::State& state, std::uint32_t step, bool realTime = false) {
  kernel::ManualClockSource clock(kStart);
  const kernel::ScopedClock installed(clock);
  core::InitialiseClockState();
  core::TheClockState().RealTime = realTime;
  for (auto _ : state) {
    clock.Advance(step);
    app::ResetTickerText();
    core::UpdateClockState();
    char timeText[text::kMaxPictureLength + 1];
    text::FormatTime(timeText, "Hh:mm:sstt", core::TheClockState().Now, text::Trim::KeepBlanks);
    char caption[app::kCaptionSize];
    app::BuildCaption(caption, timeText);
    app::RefreshTickerText();
    benchmark::DoNotOptimize(caption);
    benchmark::DoNotOptimize(app::TickerText());
  }
}

void BM_ClockTickTexts(benchmark::State& state) { ClockTickTexts(state, 1000); }
BENCHMARK(BM_ClockTickTexts);

void BM_ClockTickTextsNewMinute(benchmark::State& state) { ClockTickTexts(state, 60000); }
BENCHMARK(BM_ClockTickTextsNewMinute);

// RealTime=1: every minute each city's offset comes from its tz zone.
void BM_ClockTickTextsNewMinuteRealTime(benchmark::State& state) {
  ClockTickTexts(state, 60000, true);
}
BENCHMARK(BM_ClockTickTextsNewMinuteRealTime);

// The same texts the glibc way: the local time, then per city its zone's
// broken-down time (localtime_r of the shifted moment, TZ=UTC) and its
// weekday and time through strftime.
void BM_LocaltimeStrftimeTexts(benchmark::State& state) {
  setenv("TZ", "UTC", 1);
  tzset();
  std::time_t now = 731340429;  // 1993-03-05 14:07:09 as UTC
  const data::CityTable& cities = data::TheCityTable();
  for (auto _ : state) {
    ++now;
    std::tm local{};
    localtime_r(&now, &local);
    char caption[app::kCaptionSize];
    std::strftime(caption, sizeof caption, "Kestrane Telra Clock - %A, %m/%d/%y %I:%M:%S%p",
                  &local);
    char ticker[app::kTickerTextLimit + 1] = " ";
    std::size_t length = 1;
    for (const data::CityRecord& city : cities) {
      const std::time_t there = now + (8 + city.UtcOffset()) * std::time_t{3600};
      std::tm parts{};
      localtime_r(&there, &parts);
      length += std::strlen(std::strcpy(ticker + length, city.Name()));
      length += std::strftime(ticker + length, sizeof ticker - length, "%A %I:%M%p............  ",
                              &parts);
    }
    benchmark::DoNotOptimize(caption);
    benchmark::DoNotOptimize(ticker);
  }
}
BENCHMARK(BM_LocaltimeStrftimeTexts);

LRESULT PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// A window of no behaviour of its own, maximised over the machine's screen.
HWND MaximisedPlainWindow() {
  WNDCLASS windowClass{};
  windowClass.lpfnWndProc = PlainWindowProc;
  windowClass.lpszClassName = "BenchMap";
  RegisterClass(&windowClass);
  const HWND window = CreateWindow("BenchMap", "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, HWND(),
                                   HMENU(), HINSTANCE(), nullptr);
  ShowWindow(window, SW_SHOWMAXIMIZED);
  telra_testing::Machine::Pump();
  return window;
}

// The window's client rectangle, also shown beside the figures.
RECT ClientShown(benchmark::State& state, HWND window) {
  RECT client;
  GetClientRect(window, &client);
  state.counters["client_width"] = client.right;
  state.counters["client_height"] = client.bottom;
  return client;
}

void BM_ClockTickWithLabels1920(benchmark::State& state) {
  BenchMachine machine(1920, 1100);
  const HWND window = MaximisedPlainWindow();
  ClientShown(state, window);
  app::SetMainWindowHandle(window);
  core::InitialiseClockState();
  for (auto _ : state) {
    machine.Host().ManualClock().Advance(1000);
    app::ClockTick(HWND(), 0, 0, 0);
  }
  app::SetMainWindowHandle(HWND());
  DestroyWindow(window);
}
BENCHMARK(BM_ClockTickWithLabels1920)->Unit(benchmark::kMicrosecond);

// The night shade's work once a minute: the rows of a 1920 x 1080 map for
// the sun of the minute (which moves by a quarter degree each time).
void BM_NightShadeMinute1920(benchmark::State& state) {
  core::DayNumber date = core::DateToDayNumber(21, 6, 2026);
  core::TimeOfDay minute = 0;
  for (auto _ : state) {
    minute = (minute + 1) % 1440;
    if (minute == 0) ++date;
    benchmark::DoNotOptimize(app::NightRows(1920, 1080, core::SunOverhead(date, minute * 60)));
  }
}
BENCHMARK(BM_NightShadeMinute1920)->Unit(benchmark::kMicrosecond);

// One clock tick a minute on the clock's own window, maximised to a
// 1920 x 1080 client, without (first argument 0) and with (1) the night
// shade: with it, each tick moves the shade and repaints what it changed.
// In March (second argument 0) the night's edge runs nearly north-south;
// at the June solstice (1) it slants most, so its bands are widest.
void BM_MinuteTick1920(benchmark::State& state) {
  const kernel::LocalDateTime june{2026, 6, 21, 14, 7, 9, 0};
  BenchMachine machine(1920, 1100, state.range(1) == 1 ? june : kStart);
  auto application = std::make_unique<app::ClockApp>(SW_SHOWMAXIMIZED);
  application->Initialize();
  app::TheMainWindowValues().nightShade = state.range(0) == 1;
  PumpUntil([] { return false; });
  ClientShown(state, app::MainWindowHandle());
  for (auto _ : state) {
    machine.Host().ManualClock().Advance(60'000);
    app::ClockTick(HWND(), 0, 0, 0);
    // The host takes what changed when it shows the screen, after the tick.
    benchmark::DoNotOptimize(gdi::Screen().TakeDirty());
  }
  application.reset();
  app::SetMainWindowHandle(HWND());
}
BENCHMARK(BM_MinuteTick1920)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// What the shade adds to a paint of the whole 1920 x 1080 map (start-up,
// a new size, a window moved off it): the masks made and blitted.
void BM_NightShadeWholePaint1920(benchmark::State& state) {
  BenchMachine machine(1920, 1100);
  const HWND window = MaximisedPlainWindow();
  const RECT client = ClientShown(state, window);
  app::ResetMainWindowValues();
  core::InitialiseClockState();
  core::UpdateClockState();
  app::RefreshNightShade(window);  // the first shade, as the first tick makes it
  const HDC dc = GetDC(window);
  for (auto _ : state) {
    app::PaintNightShade(dc, client.right, client.bottom, client);
    benchmark::DoNotOptimize(gdi::Screen().TakeDirty());
  }
  ReleaseDC(window, dc);
  DestroyWindow(window);
}
BENCHMARK(BM_NightShadeWholePaint1920)->Unit(benchmark::kMicrosecond);

void BM_StartUpToFirstMapPaint(benchmark::State& state) {
  BenchMachine machine(640, 480);
  for (auto _ : state) {
    app::SetMapReady(false);
    auto application = std::make_unique<app::ClockApp>(SW_SHOWNORMAL);
    application->Initialize();
    PumpUntil([] { return app::MapReady(); });
    state.PauseTiming();
    if (!app::MapReady()) state.SkipWithError("the map was not painted");
    // The application object's end frees the main window, which writes the
    // settings file: not part of the start-up.
    application.reset();
    app::SetMainWindowHandle(HWND());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstMapPaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
