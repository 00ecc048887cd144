// The clock tick's arithmetic: one UpdateClockState and the time and date of
// each of the 22 cities, walked in table order. Once on a manual clock that
// moves a second per tick (the arithmetic alone) and once on the host's
// clock (what a real tick pays, reading local time included).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/clock_state.h"
#include "data/cities.h"
#include "platform/kernel/clock_source.h"

namespace {

void RunTicks(benchmark::State& state, kernel::ManualClockSource* manual) {
  const data::CityTable& cities = data::TheCityTable();
  core::InitialiseClockState();
  for (auto _ : state) {
    if (manual != nullptr) manual->Advance(1000);
    core::UpdateClockState();
    cities.ForEach([](const data::CityRecord& city) {
      core::TimeOfDay time = core::kNoTime;
      core::DayNumber date = core::kNoDayNumber;
      core::ZoneTimeAndDate(city.UtcOffset(), time, date);
      benchmark::DoNotOptimize(time);
      benchmark::DoNotOptimize(date);
    });
  }
}

void BM_ClockTickManualClock(benchmark::State& state) {
  kernel::ManualClockSource clock({1999, 12, 31, 15, 0, 0, 0});
  const kernel::ScopedClock installed(clock);
  RunTicks(state, &clock);
}
BENCHMARK(BM_ClockTickManualClock);

void BM_ClockTickSystemClock(benchmark::State& state) {
  kernel::SystemClockSource clock;
  const kernel::ScopedClock installed(clock);
  RunTicks(state, nullptr);
}
BENCHMARK(BM_ClockTickSystemClock);

}  // namespace

BENCHMARK_MAIN();
