// Day-number conversions against the standard library's conversions of the
// same dates, over a fixed spread of dates from 1600 to 3999.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "core/calendar.h"

namespace {

using namespace std::chrono;

constexpr sys_days kDayZero{year{1600} / January / 1};

// 4096 valid days, the same on every run.
const std::vector<core::DayNumber>& DayNumbers() {
  static const std::vector<core::DayNumber> numbers = [] {
    std::mt19937 random(1995);
    std::uniform_int_distribution<core::DayNumber> pick(0, core::kLastDayNumber);
    std::vector<core::DayNumber> result(4096);
    for (core::DayNumber& n : result) n = pick(random);
    return result;
  }();
  return numbers;
}

const std::vector<year_month_day>& Dates() {
  static const std::vector<year_month_day> dates = [] {
    std::vector<year_month_day> result;
    for (const core::DayNumber n : DayNumbers()) result.emplace_back(kDayZero + days{n});
    return result;
  }();
  return dates;
}

std::int16_t Field(unsigned value) { return static_cast<std::int16_t>(value); }

// Runs one conversion over every input; the result of each is kept alive so
// that no conversion is dropped or merged with the next.
template <class Input, class Conversion>
void RunConversions(benchmark::State& state, const std::vector<Input>& inputs, Conversion convert) {
  for (auto _ : state) {
    for (const Input& input : inputs) benchmark::DoNotOptimize(convert(input));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

void BM_DateToDayNumber(benchmark::State& state) {
  RunConversions(state, Dates(), [](const year_month_day& date) {
    return core::DateToDayNumber(Field(static_cast<unsigned>(date.day())),
                                 Field(static_cast<unsigned>(date.month())),
                                 static_cast<std::int16_t>(static_cast<int>(date.year())));
  });
}
BENCHMARK(BM_DateToDayNumber);

void BM_ChronoDateToDays(benchmark::State& state) {
  RunConversions(state, Dates(),
                 [](const year_month_day& date) { return (sys_days{date} - kDayZero).count(); });
}
BENCHMARK(BM_ChronoDateToDays);

// The standard conversion does not validate; this one does, as ours must.
void BM_ChronoCheckedDateToDays(benchmark::State& state) {
  RunConversions(state, Dates(), [](const year_month_day& date) {
    return date.ok() ? (sys_days{date} - kDayZero).count() : -1;
  });
}
BENCHMARK(BM_ChronoCheckedDateToDays);

void BM_DayNumberToDate(benchmark::State& state) {
  RunConversions(state, DayNumbers(), [](core::DayNumber n) {
    std::array<std::int16_t, 3> date{};
    core::DayNumberToDate(n, date[0], date[1], date[2]);
    return date;
  });
}
BENCHMARK(BM_DayNumberToDate);

void BM_ChronoDaysToDate(benchmark::State& state) {
  RunConversions(state, DayNumbers(),
                 [](core::DayNumber n) { return year_month_day{kDayZero + days{n}}; });
}
BENCHMARK(BM_ChronoDaysToDate);

}  // namespace

BENCHMARK_MAIN();
