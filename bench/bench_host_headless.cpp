// The message loop's cost per timer message on the headless host: a window
// with a 1 ms timer, the virtual clock jumping from deadline to deadline,
// GetMessage waiting on the host and DispatchMessage calling the procedure.
#include <benchmark/benchmark.h>

#include "platform/user/user.h"
#include "testing/machine.h"

namespace {

LRESULT CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    benchmark::DoNotOptimize(wParam);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

struct TimerMachine {
  telra_testing::Machine machine;
  HWND window;

  explicit TimerMachine(int extraWindows) {
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = CountingProcedure;
    windowClass.hbrBackground = HBRUSH(static_cast<DWORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = "BenchTimer";
    RegisterClass(&windowClass);
    for (int i = 0; i < extraWindows; ++i) {
      CreateWindow("BenchTimer", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10 * i, 10 * i, 200,
                   150, HWND(), HMENU(), HINSTANCE(), nullptr);
    }
    window = CreateWindow("BenchTimer", "Timer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 100, 100,
                          HWND(), HMENU(), HINSTANCE(), nullptr);
    SetTimer(window, 1, 1, nullptr);
    telra_testing::Machine::Pump();
    // A wait far longer than the run: the host steps the clock to each deadline.
    machine.Host().WaitFor(1u << 30);
  }
};

// One WM_TIMER through GetMessage (which waits on the host until the
// deadline) and DispatchMessage, with `range(0)` other windows on screen.
void BM_TimerMessage(benchmark::State& state) {
  TimerMachine timers(static_cast<int>(state.range(0)));
  MSG message;
  for (auto _ : state) {
    GetMessage(&message, HWND(), 0, 0);
    DispatchMessage(&message);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimerMessage)->Arg(0)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
