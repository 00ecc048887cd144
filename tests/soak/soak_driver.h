// Random input for a long unattended run of the clock: mouse, keys and
// system-menu commands from a seeded generator, written as lines of the
// automation script and carried out by the script runner. Whatever box,
// dialog, menu or help window they open is dismissed again (Escape, Enter,
// Alt+F4 or Close), and whenever the program is back at rest its live
// windows, GDI objects, DCs and timers must be what they were before. The
// caption must show the clock's time at every step. The driver acts each
// time the program waits for input with nothing queued.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "platform/host/headless/headless_host.h"
#include "platform/kernel/windows_types.h"

namespace soak {

struct LiveCounts {
  std::size_t windows = 0;
  std::size_t objects = 0;
  std::size_t dcs = 0;
  std::size_t timers = 0;
  friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

struct SoakFigures {
  std::uint64_t actions = 0;
  std::uint64_t boxesDismissed = 0;
  std::uint64_t cityListsClosed = 0;
  std::uint64_t captionChecks = 0;
  std::uint64_t iconicMilliseconds = 0;
  std::uint64_t tickerOffMilliseconds = 0;
  std::uint64_t signedWraps = 0;    // the counter passing 2^31 (24.8 days)
  std::uint64_t unsignedWraps = 0;  // the counter passing 2^32 back to 0 (49.7 days)
  std::size_t heapAfterFirstDay = 0;
  std::size_t heapMost = 0;  // from the second day on
  std::size_t heapLast = 0;
  std::size_t residentAfterFirstDay = 0;
  std::size_t residentMost = 0;
  std::optional<LiveCounts> restCounts;
  std::optional<std::int16_t> lastZone;
  std::uint64_t zoneChanges = 0;  // LocalZone changed in the setup dialog
  int failures = 0;
};

class SoakDriver {
 public:
  // `scriptLog`, when given, receives every command as a script line.
  SoakDriver(host::HeadlessHost& host, std::uint64_t seed, std::uint64_t durationMilliseconds,
             std::ostream& report, std::ostream* scriptLog);

  // One action, taken while the program waits for input.
  bool Feed();

  const SoakFigures& Figures() const { return m_figures; }
  // LocalZone as the program held it when the soak closed its main window.
  std::int16_t LocalZoneAtClose() const { return m_localZoneAtClose; }
  void Fail(const std::string& message);

 private:
  void FollowClock();
  void DailyReport();
  void CheckCaption();
  void CheckRest();
  std::optional<HWND> OpenBox();
  bool Dismiss(std::optional<HWND> box);
  bool Act();
  bool IconMouse(HWND main, int roll);
  bool Wait();
  bool MainWindowMouse(HWND main);
  bool CityListMouse(HWND cityList);
  bool RandomKey(HWND main);
  bool RandomMenu();
  bool Close();
  // Carries out one script line; false when it gave the program nothing.
  bool Issue(const std::string& line);
  [[noreturn]] void Fatal(const std::string& message);
  int Roll(int below);
  std::string When() const;

  host::HeadlessHost& m_host;
  std::mt19937_64 m_random;
  std::uint64_t m_duration;
  std::ostream& m_report;
  std::ostream* m_scriptLog;

  std::uint32_t m_lastCounter;
  std::uint64_t m_elapsed = 0;
  std::uint64_t m_nextReport = 0;
  int m_day = 0;
  int m_reportsDue = 0;
  std::deque<std::string> m_recent;  // the last script lines, for a failure's report
  std::uint64_t m_captionGraceFrom = 0;
  bool m_wasIconic = false;
  bool m_tickerWasOff = false;

  std::set<DWORD> m_homeWindows;         // the main window and its city list
  std::deque<std::string> m_pending;     // the rest of a drag or a right click
  std::deque<std::string> m_boxPending;  // the rest of what the user does in a box
  bool m_boxSeen = false;
  int m_dismissAttempts = 0;
  bool m_fontCommand = false;
  bool m_fontMade = false;
  bool m_closing = false;
  int m_closeAttempts = 0;
  std::int16_t m_localZoneAtClose = 0;
  SoakFigures m_figures;
};

}  // namespace soak
