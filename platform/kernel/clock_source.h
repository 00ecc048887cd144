// The emulated machine's one clock: the local calendar date and time with
// hundredths, the same moment in UTC, and the millisecond counter behind
// GetCurrentTime and the timers. The host installs the source it runs on (the real clock, or a
// virtual one that moves only when told); tests install a settable one.
#pragma once

#include <cstdint>

namespace kernel {

struct LocalDateTime {
  std::int16_t year = 1600;
  std::uint8_t month = 1;   // 1..12
  std::uint8_t day = 1;     // 1..31
  std::uint8_t hour = 0;    // 0..23
  std::uint8_t minute = 0;  // 0..59
  std::uint8_t second = 0;  // 0..59
  std::uint8_t hundredths = 0;
  friend constexpr bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual LocalDateTime LocalNow() const = 0;
  // The same moment as LocalNow, in UTC (a LocalDateTime read as UTC). No
  // Windows 3.x interface gives it; the clock's optional real city times
  // read it.
  virtual LocalDateTime UtcNow() const = 0;
  // Milliseconds since the machine started; wraps after about 49.7 days.
  virtual std::uint32_t Milliseconds() const = 0;
};

// The host's real clock: the local time of the host and a monotonic counter.
class SystemClockSource final : public ClockSource {
 public:
  SystemClockSource();
  LocalDateTime LocalNow() const override;
  LocalDateTime UtcNow() const override;
  std::uint32_t Milliseconds() const override;

 private:
  std::int64_t m_startNanoseconds;
};

// Minutes the host's local time is ahead of UTC at this moment (negative
// west of Greenwich), daylight saving included: what its zone's clocks
// show, from TZ or the system's zone. No Windows 3.x interface gives it; the
// real window's first start reads it as an installer asked for the zone.
int HostUtcOffsetMinutes();

// A clock that moves only when told: headless runs and tests. The local time
// advances with the counter, across midnight, month and year ends; UTC is
// the local time less a fixed offset (0 unless set).
class ManualClockSource final : public ClockSource {
 public:
  explicit ManualClockSource(LocalDateTime start = {}, std::uint32_t startMilliseconds = 0);
  LocalDateTime LocalNow() const override;
  LocalDateTime UtcNow() const override;
  std::uint32_t Milliseconds() const override;

  void SetLocalTime(LocalDateTime now);
  // Minutes the local time is ahead of UTC (negative west of Greenwich).
  void SetUtcOffsetMinutes(int minutes);
  void Advance(std::uint32_t milliseconds);

 private:
  std::int64_t m_localMilliseconds;  // since 1 January 1600 00:00:00.00
  std::int64_t m_utcOffsetMilliseconds = 0;
  std::uint32_t m_counter;
};

// The source in force; a SystemClockSource until a host or a test installs
// another. Not owned.
ClockSource& CurrentClock();
void InstallClock(ClockSource& source);

// Installs a source for one scope and puts back the one in force before it,
// so a test's clock never outlives the test.
class ScopedClock {
 public:
  explicit ScopedClock(ClockSource& source);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  ClockSource& m_previous;
};

}  // namespace kernel
