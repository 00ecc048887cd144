// The machine's clock sources: the host's real clock, a manual one that moves
// only when told, and the one slot that says which is in force.
#include "platform/kernel/clock_source.h"

#include <chrono>
#include <ctime>

namespace kernel {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Day numbers here count from 1 January 1600, the machine's first date.
constexpr std::chrono::sys_days kFirstDay{std::chrono::year{1600} / std::chrono::January / 1};

// Milliseconds since 1 January 1600 00:00:00.00 of a local date and time.
// Out-of-range fields carry into the next larger unit, as a clock being set
// would: 30 February is 2 March, 24:00 is midnight of the next day.
std::int64_t MillisecondsSinceFirstDay(const LocalDateTime& when) {
  using namespace std::chrono;
  const year_month firstOfYear = year{when.year} / January;
  const year_month ym = firstOfYear + months{when.month - 1};
  const sys_days date = sys_days{ym / 1} + days{when.day - 1};
  const std::int64_t dayCount = (date - kFirstDay).count();
  const std::int64_t seconds = (when.hour * 60 + when.minute) * 60 + when.second;
  return dayCount * kMillisecondsPerDay + seconds * 1000 + std::int64_t{when.hundredths} * 10;
}

LocalDateTime LocalDateTimeOf(std::int64_t milliseconds) {
  using namespace std::chrono;
  std::int64_t dayCount = milliseconds / kMillisecondsPerDay;
  std::int64_t ofDay = milliseconds % kMillisecondsPerDay;
  if (ofDay < 0) {  // before 1600: floor, not truncation
    ofDay += kMillisecondsPerDay;
    --dayCount;
  }
  const year_month_day date{kFirstDay + days{dayCount}};
  LocalDateTime result;
  result.year = static_cast<std::int16_t>(static_cast<int>(date.year()));
  result.month = static_cast<std::uint8_t>(static_cast<unsigned>(date.month()));
  result.day = static_cast<std::uint8_t>(static_cast<unsigned>(date.day()));
  result.hour = static_cast<std::uint8_t>(ofDay / 3'600'000);
  result.minute = static_cast<std::uint8_t>(ofDay / 60'000 % 60);
  result.second = static_cast<std::uint8_t>(ofDay / 1000 % 60);
  result.hundredths = static_cast<std::uint8_t>(ofDay % 1000 / 10);
  return result;
}

std::int64_t MonotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

ClockSource* g_installed = nullptr;  // not owned

// The host's real time, broken down by localtime_r or gmtime_r.
LocalDateTime RealTimeNow(tm* (*breakDown)(const time_t*, tm*)) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm parts{};
  breakDown(&now.tv_sec, &parts);
  LocalDateTime result;
  result.year = static_cast<std::int16_t>(parts.tm_year + 1900);
  result.month = static_cast<std::uint8_t>(parts.tm_mon + 1);
  result.day = static_cast<std::uint8_t>(parts.tm_mday);
  result.hour = static_cast<std::uint8_t>(parts.tm_hour);
  result.minute = static_cast<std::uint8_t>(parts.tm_min);
  // A leap second (60) is shown as the last second of its minute.
  result.second = static_cast<std::uint8_t>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
  result.hundredths = static_cast<std::uint8_t>(now.tv_nsec / 10'000'000);
  return result;
}

}  // namespace

SystemClockSource::SystemClockSource() : m_startNanoseconds(MonotonicNanoseconds()) {}

LocalDateTime SystemClockSource::LocalNow() const { return RealTimeNow(localtime_r); }

LocalDateTime SystemClockSource::UtcNow() const { return RealTimeNow(gmtime_r); }

std::uint32_t SystemClockSource::Milliseconds() const {
  // Truncation to 32 bits is the wrap after about 49.7 days.
  return static_cast<std::uint32_t>((MonotonicNanoseconds() - m_startNanoseconds) / 1'000'000);
}

int HostUtcOffsetMinutes() {
  tzset();  // localtime_r need not look at TZ again by itself
  const time_t now = time(nullptr);
  tm parts{};
  localtime_r(&now, &parts);
  return static_cast<int>(parts.tm_gmtoff / 60);
}

ManualClockSource::ManualClockSource(LocalDateTime start, std::uint32_t startMilliseconds)
    : m_localMilliseconds(MillisecondsSinceFirstDay(start)), m_counter(startMilliseconds) {}

LocalDateTime ManualClockSource::LocalNow() const { return LocalDateTimeOf(m_localMilliseconds); }

LocalDateTime ManualClockSource::UtcNow() const {
  return LocalDateTimeOf(m_localMilliseconds - m_utcOffsetMilliseconds);
}

std::uint32_t ManualClockSource::Milliseconds() const { return m_counter; }

void ManualClockSource::SetLocalTime(LocalDateTime now) {
  m_localMilliseconds = MillisecondsSinceFirstDay(now);
}

void ManualClockSource::SetUtcOffsetMinutes(int minutes) {
  m_utcOffsetMilliseconds = std::int64_t{minutes} * 60'000;
}

void ManualClockSource::Advance(std::uint32_t milliseconds) {
  m_localMilliseconds += milliseconds;
  m_counter += milliseconds;  // unsigned: wraps at 2^32 like the real counter
}

ClockSource& CurrentClock() {
  if (g_installed != nullptr) return *g_installed;
  static SystemClockSource system;
  return system;
}

void InstallClock(ClockSource& source) { g_installed = &source; }

ScopedClock::ScopedClock(ClockSource& source) : m_previous(CurrentClock()) { InstallClock(source); }

ScopedClock::~ScopedClock() { InstallClock(m_previous); }

}  // namespace kernel
