// One ticker step on a window 1920 pixels wide: measuring the text, drawing
// every copy into the screen through the window's DC, and the host taking
// the changed rectangles as it presents them. Two texts: the clock's full
// line of 22 cities (one copy fills the width) and the single blank of the
// first second (480 copies side by side).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/user/user.h"
#include "platform/user/window_system.h"
#include "testing/machine.h"
#include "ticker/ticker_values.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

LRESULT PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// A line as the clock tick builds it: 22 items of name, weekday and time.
std::string FullTickerText() {
  const char* cities[] = {"Beijing,  ",    "Brisbane,  ",    "Buenos Aires,  ",  "Cairo,  ",
                          "Casablanca,  ", "Chicago,  ",     "Denver,  ",        "Greenwich,  ",
                          "Hong Kong,  ",  "Honolulu,  ",    "Jerusalem,  ",     "Johannesburg,  ",
                          "London,  ",     "Los Angeles,  ", "Mecca,  ",         "Moscow,  ",
                          "New York,  ",   "Paris,  ",       "Rio de Janeiro, ", "San Francisco,  ",
                          "Seattle,  ",    "Tokyo,  "};
  std::string text = " ";
  for (const char* city : cities) text += std::string(city) + "Saturday 12:07AM............  ";
  return text;
}

struct StripMachine {
  telra_testing::Machine machine{{.start = kernel::LocalDateTime{1993, 3, 5, 14, 7, 9, 0},
                                  .width = kScreenWidth,
                                  .height = kScreenHeight}};
  HWND window;

  StripMachine() {
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = PlainProcedure;
    windowClass.hbrBackground = HBRUSH(static_cast<DWORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = "BenchTicker";
    RegisterClass(&windowClass);
    window = CreateWindow("BenchTicker", "Ticker", WS_POPUP | WS_VISIBLE, 0, 0, kScreenWidth, 300,
                          HWND(), HMENU(), HINSTANCE(), nullptr);
    telra_testing::Machine::Pump();
    machine.Host().Screen().TakeDirty();
    ticker::ResetTickerValues();
  }
};

void RunSteps(benchmark::State& state, const std::string& text) {
  StripMachine strip;
  for (auto _ : state) {
    ticker::DrawTickerStep(strip.window, HFONT(), RGB(0, 0, 255), text.c_str());
    benchmark::DoNotOptimize(strip.machine.Host().Screen().TakeDirty());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_TickerStepFullLine(benchmark::State& state) { RunSteps(state, FullTickerText()); }
BENCHMARK(BM_TickerStepFullLine);

void BM_TickerStepOneBlank(benchmark::State& state) { RunSteps(state, " "); }
BENCHMARK(BM_TickerStepOneBlank);

}  // namespace

BENCHMARK_MAIN();
