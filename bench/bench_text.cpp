// The picture formatter against strftime writing the same texts: the time
// of the city labels ("Hh:mmtt", trimmed: "2:07PM") and the date of the
// caption ("MM/DD/yy", trimmed: "3/5/93"), over a fixed spread of inputs.
// Both sides are checked to agree before anything is timed.
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <random>
#include <span>
#include <vector>

#include "core/calendar.h"
#include "core/time_of_day.h"
#include "text/intl_settings.h"
#include "text/picture_format.h"

namespace {

struct Sample {
  core::TimeOfDay time;
  core::DayNumber date;
  std::tm tm;  // the same moment for strftime
};

// 4096 moments of 1970 to 2037, the same on every run.
const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = [] {
    std::mt19937 random(1993);
    std::uniform_int_distribution<core::TimeOfDay> time(0, 86399);
    std::uniform_int_distribution<core::DayNumber> date(core::DateToDayNumber(1, 1, 1970),
                                                        core::DateToDayNumber(31, 12, 2037));
    std::vector<Sample> result(4096);
    for (Sample& s : result) {
      s.time = time(random);
      s.date = date(random);
      std::int16_t day = 0;
      std::int16_t month = 0;
      std::int16_t year = 0;
      core::DayNumberToDate(s.date, day, month, year);
      s.tm = {};
      s.tm.tm_hour = s.time / 3600;
      s.tm.tm_min = s.time / 60 % 60;
      s.tm.tm_sec = s.time % 60;
      s.tm.tm_mday = day;
      s.tm.tm_mon = month - 1;
      s.tm.tm_year = year - 1900;
    }
    return result;
  }();
  return samples;
}

// glibc's "%-I" and "%-m" drop the leading zero, as the trimming pass does.
constexpr const char* kTimeFormat = "%-I:%M%p";
constexpr const char* kDateFormat = "%-m/%-d/%y";

bool SidesAgree() {
  text::SetIntlSettings(text::BuiltinIntlSettings());
  char ours[16];
  char theirs[16];
  for (const Sample& s : Samples()) {
    text::FormatTime(ours, "Hh:mmtt", s.time, text::Trim::DropBlanks);
    std::strftime(theirs, sizeof theirs, kTimeFormat, &s.tm);
    if (std::strcmp(ours, theirs) != 0) return false;
    text::FormatDate(ours, "MM/DD/yy", s.date, text::Trim::DropBlanks);
    std::strftime(theirs, sizeof theirs, kDateFormat, &s.tm);
    if (std::strcmp(ours, theirs) != 0) return false;
  }
  return true;
}

void RequireAgreement(benchmark::State& state) {
  static const bool agree = SidesAgree();
  if (!agree) state.SkipWithError("the formatter and strftime disagree");
}

// Formats one sample a round, walking through the spread.
template <class Format>
void FormatSamples(benchmark::State& state, Format format) {
  RequireAgreement(state);
  char dest[16];
  std::size_t i = 0;
  for (auto _ : state) {
    format(dest, Samples()[i++ & 4095]);
    benchmark::ClobberMemory();
  }
}

void BM_FormatTime_HhMmTt(benchmark::State& state) {
  FormatSamples(state, [](std::span<char> dest, const Sample& s) {
    benchmark::DoNotOptimize(text::FormatTime(dest, "Hh:mmtt", s.time, text::Trim::DropBlanks));
  });
}
BENCHMARK(BM_FormatTime_HhMmTt);

void BM_Strftime_Time(benchmark::State& state) {
  FormatSamples(state, [](std::span<char> dest, const Sample& s) {
    benchmark::DoNotOptimize(std::strftime(dest.data(), dest.size(), kTimeFormat, &s.tm));
  });
}
BENCHMARK(BM_Strftime_Time);

void BM_FormatDate_MmDdYy(benchmark::State& state) {
  FormatSamples(state, [](std::span<char> dest, const Sample& s) {
    benchmark::DoNotOptimize(text::FormatDate(dest, "MM/DD/yy", s.date, text::Trim::DropBlanks));
  });
}
BENCHMARK(BM_FormatDate_MmDdYy);

void BM_Strftime_Date(benchmark::State& state) {
  FormatSamples(state, [](std::span<char> dest, const Sample& s) {
    benchmark::DoNotOptimize(std::strftime(dest.data(), dest.size(), kDateFormat, &s.tm));
  });
}
BENCHMARK(BM_Strftime_Date);

}  // namespace

BENCHMARK_MAIN();
