// Day-number conversions against the standard library's conversions of the
// same dates, over a fixed spread of dates from 1600 to 3999.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "core/calendar.h"

namespace {

using namespace std::chrono;

constexpr sys_days kDayZero{year{1600} / January / 1};

struct Date {
  std::int16_t day;
  std::int16_t month;
  std::int16_t year;
};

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

const std::vector<Date>& Dates() {
  static const std::vector<Date> dates = [] {
    std::vector<Date> result;
    for (const core::DayNumber n : DayNumbers()) {
      Date date{};
      core::DayNumberToDate(n, date.day, date.month, date.year);
      result.push_back(date);
    }
    return result;
  }();
  return dates;
}

void BM_DateToDayNumber(benchmark::State& state) {
  const std::vector<Date>& dates = Dates();
  for (auto _ : state) {
    for (const Date& date : dates) {
      benchmark::DoNotOptimize(core::DateToDayNumber(date.day, date.month, date.year));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_DateToDayNumber);

void BM_ChronoDateToDays(benchmark::State& state) {
  const std::vector<Date>& dates = Dates();
  for (auto _ : state) {
    for (const Date& date : dates) {
      const sys_days days{year{date.year} / static_cast<unsigned>(date.month) /
                          static_cast<unsigned>(date.day)};
      benchmark::DoNotOptimize((days - kDayZero).count());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_ChronoDateToDays);

// The standard conversion does not validate; this one does, as ours must.
void BM_ChronoCheckedDateToDays(benchmark::State& state) {
  const std::vector<Date>& dates = Dates();
  for (auto _ : state) {
    for (const Date& date : dates) {
      const year_month_day ymd{year{date.year} / static_cast<unsigned>(date.month) /
                               static_cast<unsigned>(date.day)};
      benchmark::DoNotOptimize(ymd.ok() ? (sys_days{ymd} - kDayZero).count() : -1);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_ChronoCheckedDateToDays);

void BM_DayNumberToDate(benchmark::State& state) {
  const std::vector<core::DayNumber>& numbers = DayNumbers();
  for (auto _ : state) {
    for (const core::DayNumber n : numbers) {
      Date date{};
      core::DayNumberToDate(n, date.day, date.month, date.year);
      benchmark::DoNotOptimize(date);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}
BENCHMARK(BM_DayNumberToDate);

void BM_ChronoDaysToDate(benchmark::State& state) {
  const std::vector<core::DayNumber>& numbers = DayNumbers();
  for (auto _ : state) {
    for (const core::DayNumber n : numbers) {
      const year_month_day date{kDayZero + days{n}};
      benchmark::DoNotOptimize(date);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}
BENCHMARK(BM_ChronoDaysToDate);

}  // namespace

BENCHMARK_MAIN();
