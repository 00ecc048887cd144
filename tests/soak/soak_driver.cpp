// The soak's random input, its dismissing of boxes and its checks.
#include "tests/soak/soak_driver.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <variant>

#include "app/program_name.h"
#include "core/clock_state.h"
#include "platform/automation/script.h"
#include "platform/automation/script_runner.h"
#include "platform/gdi/screen.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"
#include "tests/soak/caption_clock.h"
#include "tests/soak/process_memory.h"
#include "ticker/ticker_strip.h"

namespace soak {
namespace {

constexpr std::uint64_t kDayMilliseconds = 86'400'000;
// Dismissing tries the user's ways in turn; a box still there after this
// many tries is taken for one that cannot be closed.
constexpr int kMostDismissAttempts = 40;
constexpr int kFirstForcedClose = 6;
// The first tick comes a second after start, and after a restore from the
// minimised state the caption is the bare name until the next tick.
constexpr std::uint64_t kBareCaptionGraceMilliseconds = 1100;
constexpr int kMostFailuresShown = 20;
constexpr const char* kSetupCaption = "Kestrane Telra Clock Setup";
constexpr std::size_t kRecentLines = 10;
// A run may hold more heap after its first day only by this much: room
// for what is loaded once on first use (the font chooser's font list, the
// help file), far too little for a leak that runs on for weeks.
constexpr std::size_t kMostHeapGrowthBytes = 32u << 20;

constexpr std::array<unsigned, 7> kProgramCommands = {150, 160, 170, 180, 190, 210, 220};
constexpr std::array<WPARAM, 3> kWindowCommands = {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE};
constexpr std::array<const char*, 26> kKeys = {
    "F1",   "Escape", "Enter",  "Tab",      "Space",     "Up",        "Down", "Left", "Right",
    "Home", "End",    "PageUp", "PageDown", "Shift+Tab", "Alt+Space", "A",    "T",    "Z",
    "1",    "9",      "F2",     "F10",      "Ctrl+Tab",  "Alt+Tab",   "Q",    "0"};

std::string TextOf(HWND window) {
  char buffer[512] = {};
  GetWindowText(window, buffer, sizeof buffer);
  return buffer;
}

bool IsMenuWindow(HWND window) {
  char name[64] = {};
  GetClassName(window, name, sizeof name);
  return std::string(name) == "#32768";
}

LiveCounts CountLive() {
  return LiveCounts{user::LiveWindowCount(), gdi::LiveObjectCount(), gdi::LiveDCCount(),
                    user::LiveTimerCount()};
}

std::string Describe(const LiveCounts& counts) {
  std::ostringstream text;
  text << counts.windows << " windows, " << counts.objects << " GDI objects, " << counts.dcs
       << " DCs, " << counts.timers << " timers";
  return text.str();
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

}  // namespace

SoakDriver::SoakDriver(host::HeadlessHost& host, std::uint64_t seed,
                       std::uint64_t durationMilliseconds, std::ostream& report,
                       std::ostream* scriptLog)
    : m_host(host),
      m_random(seed),
      m_duration(durationMilliseconds),
      m_report(report),
      m_scriptLog(scriptLog),
      m_lastCounter(host.ManualClock().Milliseconds()),
      m_nextReport(kDayMilliseconds) {}

int SoakDriver::Roll(int below) {
  return std::uniform_int_distribution<int>(0, below - 1)(m_random);
}

std::string SoakDriver::When() const {
  const kernel::LocalDateTime now = m_host.ManualClock().LocalNow();
  char text[96];
  std::snprintf(text, sizeof text,
                "%04d-%02d-%02d %02d:%02d:%02d (virtual day %llu, counter %s, action %llu)",
                now.year, now.month, now.day, now.hour, now.minute, now.second,
                static_cast<unsigned long long>(m_elapsed / kDayMilliseconds),
                Hex(m_host.ManualClock().Milliseconds()).c_str(),
                static_cast<unsigned long long>(m_figures.actions));
  return text;
}

void SoakDriver::Fail(const std::string& message) {
  if (++m_figures.failures <= kMostFailuresShown) {
    m_report << "soak: FAIL at " << When() << ": " << message << "; the last lines:";
    for (const std::string& line : m_recent) m_report << " | " << line;
    m_report << std::endl;
  }
}

void SoakDriver::Fatal(const std::string& message) {
  Fail(message);
  m_report << "soak: stopped" << std::endl;
  std::fflush(stdout);
  std::_Exit(1);
}

bool SoakDriver::Feed() {
  FollowClock();
  const HWND main = user::MainWindow();
  if (!main) Fatal("the main window is gone while the program still runs");
  if (m_homeWindows.empty()) {
    // At the first call the program has just started: its main window and
    // the hidden city list are its own windows; any other is a box.
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (!IsMenuWindow(w)) m_homeWindows.insert(w.value);
    }
  }
  CheckCaption();
  if (m_closing) {
    if (++m_closeAttempts > kMostDismissAttempts) Fatal("the main window does not close");
    return Issue("wait 100");
  }
  const std::optional<HWND> box = OpenBox();
  if (box || user::MenuIsOpen()) return Dismiss(box);
  // In the middle of a drag the button is held, and a scroll bar under it
  // (the city list's, say) keeps its repeat timer until the release.
  if (m_pending.empty()) CheckRest();
  if (m_elapsed >= m_duration) return Close();
  return Act();
}

void SoakDriver::FollowClock() {
  const std::uint32_t counter = m_host.ManualClock().Milliseconds();
  const std::uint32_t step = counter - m_lastCounter;
  // What the window was like since the last step, for the summary.
  if (m_wasIconic) m_figures.iconicMilliseconds += step;
  if (m_tickerWasOff) m_figures.tickerOffMilliseconds += step;
  m_wasIconic = user::MainWindow() && IsIconic(user::MainWindow());
  m_tickerWasOff = ticker::TheTickerState().TickerOff;
  if (counter < m_lastCounter) ++m_figures.unsignedWraps;
  if (m_lastCounter < 0x8000'0000u && counter >= 0x8000'0000u) ++m_figures.signedWraps;
  m_lastCounter = counter;
  m_elapsed += step;
  // The day's figures are taken at the next rest, so no box's memory is
  // in them.
  while (m_elapsed >= m_nextReport) {
    ++m_reportsDue;
    m_nextReport += kDayMilliseconds;
  }
}

void SoakDriver::DailyReport() {
  m_day += m_reportsDue;
  m_reportsDue = 0;
  const MemorySample memory = SampleMemory();
  if (m_day == 1) {
    m_figures.heapAfterFirstDay = memory.heapBytes;
    m_figures.residentAfterFirstDay = memory.residentBytes;
  } else {
    m_figures.heapMost = std::max(m_figures.heapMost, memory.heapBytes);
    m_figures.residentMost = std::max(m_figures.residentMost, memory.residentBytes);
    if (memory.heapBytes > m_figures.heapAfterFirstDay + kMostHeapGrowthBytes) {
      Fail("the heap has grown from " + std::to_string(m_figures.heapAfterFirstDay) + " to " +
           std::to_string(memory.heapBytes) + " bytes since the first day");
    }
  }
  m_figures.heapLast = memory.heapBytes;
  m_report << "soak: day " << m_day << " at " << When() << ": " << Describe(CountLive())
           << ", heap " << memory.heapBytes / 1024 << " KiB, resident "
           << memory.residentBytes / 1024 << " KiB, " << m_figures.boxesDismissed
           << " boxes dismissed" << std::endl;
}

void SoakDriver::CheckCaption() {
  const HWND main = user::MainWindow();
  if (IsIconic(main)) {
    m_captionGraceFrom = m_elapsed;
    return;
  }
  const std::string caption = TextOf(main);
  if (caption == app::kProgramName &&
      m_elapsed - m_captionGraceFrom <= kBareCaptionGraceMilliseconds)
    return;
  ++m_figures.captionChecks;
  if (const auto mismatch = CaptionMismatch(caption, m_host.ManualClock().LocalNow())) {
    Fail(*mismatch + ": \"" + caption + "\"");
  }
}

// The counts at rest must be those of the last rest: a dismissed box gives
// back what it took. Choosing the ticker font for the first time is the
// one change that stays, its font.
void SoakDriver::CheckRest() {
  const LiveCounts now = CountLive();
  if (m_boxSeen) ++m_figures.boxesDismissed;
  // Alt+F4 on the city list only hides it: the program's own windows live
  // as long as it runs.
  for (const DWORD home : m_homeWindows) {
    if (!IsWindow(HWND(home))) Fatal("a window of the program's own was destroyed: the city list");
  }
  if (m_figures.restCounts && !(now == *m_figures.restCounts)) {
    LiveCounts withFont = *m_figures.restCounts;
    ++withFont.objects;
    if (m_fontCommand && !m_fontMade && now == withFont) {
      m_fontMade = true;
    } else {
      Fail(std::string(m_boxSeen ? "after a dismissed box" : "at rest") + ": " + Describe(now) +
           " where " + Describe(*m_figures.restCounts) + " were before");
    }
  }
  m_figures.restCounts = now;
  const std::int16_t zone = core::TheClockState().LocalZone;
  if (m_figures.lastZone && zone != *m_figures.lastZone) ++m_figures.zoneChanges;
  m_figures.lastZone = zone;
  if (m_reportsDue > 0) DailyReport();
  m_boxSeen = false;
  m_fontCommand = false;
  m_dismissAttempts = 0;
}

std::optional<HWND> SoakDriver::OpenBox() {
  const HWND active = GetActiveWindow();
  if (active && !m_homeWindows.contains(active.value) && !IsMenuWindow(active)) return active;
  for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (IsWindowVisible(w) && !IsMenuWindow(w) && !m_homeWindows.contains(w.value)) return w;
  }
  return std::nullopt;
}

bool SoakDriver::Dismiss(std::optional<HWND> box) {
  if (!m_boxSeen) m_boxPending.clear();
  m_boxSeen = true;
  // A gesture that a box cut short still lets its button go.
  std::string release;
  for (const std::string& line : m_pending) {
    if (line.rfind("release ", 0) == 0) release = line;
  }
  m_pending.clear();
  if (!release.empty()) return Issue(release);
  if (++m_dismissAttempts > kMostDismissAttempts) {
    Fatal("a box that cannot be dismissed: \"" + (box ? TextOf(*box) : std::string("menu")) + "\"");
  }
  // Time goes on behind boxes too; the clock must keep ticking there.
  if (Roll(10) < 3) return Issue("wait " + std::to_string(1 + Roll(3000)));
  if (user::MenuIsOpen()) return Issue("key Escape");
  if (box && GetActiveWindow() == *box) {
    if (m_dismissAttempts >= kFirstForcedClose) return Issue("close @active");
    if (!m_boxPending.empty()) {
      const std::string line = m_boxPending.front();
      m_boxPending.pop_front();
      return Issue(line);
    }
    // In the setup dialog the user often picks another local zone, which
    // the close of the main window must then store.
    if (m_dismissAttempts == 1 && TextOf(*box).rfind(kSetupCaption, 0) == 0 && Roll(2) == 0) {
      constexpr std::array<const char*, 4> kZoneKeys = {"key Up", "key Down", "key Home",
                                                        "key End"};
      m_boxPending.push_back(kZoneKeys[static_cast<std::size_t>(Roll(4))]);
      m_boxPending.push_back("key Enter");
      return Issue("key Tab");
    }
    // Now and then the user works in the box first: another zone in the
    // setup dialog, another font, another topic.
    if (Roll(4) == 0) {
      constexpr std::array<const char*, 8> kInBox = {"Down",  "Up",   "Tab", "PageDown",
                                                     "Space", "Home", "End", "Right"};
      return Issue(std::string("key ") + kInBox[static_cast<std::size_t>(Roll(8))]);
    }
    constexpr std::array<const char*, 4> kWays = {"key Escape", "key Enter", "key Alt+F4",
                                                  "close @active"};
    return Issue(kWays[static_cast<std::size_t>(Roll(4))]);
  }
  // A box that is not active (a help window behind the main window, say)
  // is closed from its system menu, as the close command does.
  const std::string note = "# close the box \"" + TextOf(*box) + "\" behind the active window";
  if (m_scriptLog) *m_scriptLog << note << '\n';
  m_recent.push_back(note);
  PostMessage(*box, WM_SYSCOMMAND, SC_CLOSE, 0);
  return true;
}

bool SoakDriver::Act() {
  ++m_figures.actions;
  if (!m_pending.empty()) {
    const std::string line = m_pending.front();
    m_pending.pop_front();
    return Issue(line);
  }
  const HWND main = user::MainWindow();
  const int roll = Roll(100);
  if (roll < 35) return Wait();
  if (IsIconic(main)) return IconMouse(main, roll);
  if (roll < 60) return MainWindowMouse(main);
  if (roll < 65) {
    for (const DWORD home : m_homeWindows) {
      const HWND window(home);
      if (window != main && IsWindowVisible(window)) return CityListMouse(window);
    }
    return MainWindowMouse(main);
  }
  if (roll < 80) return RandomKey(main);
  return RandomMenu();
}

// The minimised window comes back by a double-click on its icon, or by
// Restore from its system menu when it is active; a click opens that menu.
bool SoakDriver::IconMouse(HWND main, int roll) {
  RECT icon;
  GetWindowRect(main, &icon);
  const std::string centre = std::to_string((icon.left + icon.right) / 2) + " " +
                             std::to_string((icon.top + icon.bottom) / 2);
  if (roll < 55) return Issue("dblclick " + centre);
  if (roll < 70 && GetActiveWindow() == main) return Issue("menu " + std::to_string(SC_RESTORE));
  if (roll < 80) return Issue("click " + centre);
  return RandomKey(main);
}

bool SoakDriver::Wait() {
  const int kind = Roll(10);
  int milliseconds = 0;
  if (kind < 6) {
    milliseconds = 10 + Roll(3000);
  } else if (kind < 9) {
    milliseconds = 3000 + Roll(300'000);
  } else {
    milliseconds = 300'000 + Roll(7'200'000);
  }
  return Issue("wait " + std::to_string(milliseconds));
}

bool SoakDriver::MainWindowMouse(HWND main) {
  RECT client;
  GetClientRect(main, &client);
  const auto point = [&] {
    return "@main " + std::to_string(Roll(std::max(client.right, 1))) + " " +
           std::to_string(Roll(std::max(client.bottom, 1)));
  };
  const int kind = Roll(20);
  if (kind < 8) return Issue("click " + point());
  if (kind < 12) return Issue("dblclick " + point());
  if (kind < 17) {
    const int moves = 1 + Roll(4);
    for (int i = 0; i < moves; ++i) {
      m_pending.push_back("move " + point());
      m_pending.push_back("wait " + std::to_string(Roll(400)));
    }
    m_pending.push_back("release " + point());
    return Issue("press " + point());
  }
  if (kind < 19) {
    m_pending.push_back("release " + point() + " right");
    return Issue("press " + point() + " right");
  }
  return Issue("move " + point());
}

bool SoakDriver::CityListMouse(HWND cityList) {
  RECT client;
  GetClientRect(cityList, &client);
  POINT at{Roll(std::max(client.right, 1)), Roll(std::max(client.bottom, 1))};
  ClientToScreen(cityList, &at);
  const std::string point = std::to_string(at.x) + " " + std::to_string(at.y);
  return Issue((Roll(3) == 0 ? "dblclick " : "click ") + point);
}

bool SoakDriver::RandomKey(HWND main) {
  const std::string key = kKeys[static_cast<std::size_t>(Roll(static_cast<int>(kKeys.size())))];
  // Alt+F4 closes whichever home window is active; only the city list may
  // go that way before the end.
  if (Roll(400) == 0 && GetActiveWindow() != main) {
    ++m_figures.cityListsClosed;
    return Issue("key Alt+F4");
  }
  return Issue("key " + key);
}

bool SoakDriver::RandomMenu() {
  const HWND main = user::MainWindow();
  if (GetActiveWindow() != main) {
    RECT client;
    GetClientRect(main, &client);
    return Issue("click @main " + std::to_string(client.right / 2) + " " +
                 std::to_string(client.bottom / 2));
  }
  const int pick = Roll(static_cast<int>(kProgramCommands.size() + kWindowCommands.size()));
  const unsigned command =
      pick < static_cast<int>(kProgramCommands.size())
          ? kProgramCommands[static_cast<std::size_t>(pick)]
          : kWindowCommands[static_cast<std::size_t>(pick) - kProgramCommands.size()];
  if (command == 170) m_fontCommand = true;
  return Issue("menu " + std::to_string(command));
}

bool SoakDriver::Close() {
  m_localZoneAtClose = core::TheClockState().LocalZone;
  m_closing = true;
  m_report << "soak: closing the main window at " << When() << std::endl;
  return Issue("close @main");
}

bool SoakDriver::Issue(const std::string& line) {
  if (m_scriptLog) *m_scriptLog << line << '\n';
  m_recent.push_back(line);
  if (m_recent.size() > kRecentLines) m_recent.pop_front();
  auto parsed = automation::ParseScript(line);
  if (const auto* error = std::get_if<automation::ScriptError>(&parsed)) {
    Fatal("the soak wrote a bad script line \"" + line + "\": " + error->message);
  }
  std::ostringstream printed;
  bool failed = false;
  automation::ScriptRunner runner(
      m_host, std::get<std::vector<automation::ScriptCommand>>(std::move(parsed)), printed, [] {},
      [&](const std::string& message) {
        failed = true;
        Fail(message + " (\"" + line + "\")");
      });
  if (runner.Feed()) return true;
  if (!failed) Fail("the line \"" + line + "\" gave the program nothing to do");
  // Time passes all the same, so a run never stalls on a refused line.
  m_host.WaitFor(10);
  return true;
}

}  // namespace soak
