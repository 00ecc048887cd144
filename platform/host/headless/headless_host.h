// The headless host: a virtual clock that moves only when the script (or a
// test) lets time pass, a screen in memory, and input from a queue. When
// the queue is empty, it asks its feeder (the script runner) for more.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/script_target.h"
#include "platform/kernel/clock_source.h"

namespace host {

class HeadlessHost final : public Host, public ScriptTarget {
 public:
  HeadlessHost(kernel::LocalDateTime start, int width, int height,
               std::uint32_t startMilliseconds = 0);
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  kernel::ClockSource& Clock() override { return m_clock; }
  Surface& Screen() override { return m_screen; }
  // Returns queued input first. Waiting until the wait's end passes timer
  // deadlines one by one: the clock stops at each, so every timer runs at
  // its time. With nothing queued and no wait, the feeder is asked; a
  // host with neither stops the process rather than hang.
  std::optional<InputEvent> WaitForInput(std::optional<std::uint32_t> deadline) override;
  void SetTitle(const std::string& title) override { m_title = title; }
  // The headless screen has no window manager to show an icon.
  void SetIcon(int, int, const std::uint32_t*) override {}

  void ShowCursorShape(const std::string& name) override { m_cursorShapes.push_back(name); }
  void MoveCursorTo(int x, int y) override { m_cursorMoves.push_back(PixelPoint{x, y}); }

  void Push(const InputEvent& event) override { m_input.push_back(event); }
  void WaitFor(std::uint32_t milliseconds) override;
  bool Waiting() const { return m_waitUntil.has_value(); }
  kernel::ManualClockSource& ManualClock() { return m_clock; }
  void SetFeeder(std::function<bool()> feeder) override { m_feeder = std::move(feeder); }
  const std::string& Title() const { return m_title; }
  // Every shape the pointer took, in order: what a user would have seen.
  const std::vector<std::string>& CursorShapes() const { return m_cursorShapes; }
  // Every place the window system put the pointer, in order.
  const std::vector<PixelPoint>& CursorMoves() const { return m_cursorMoves; }
  // As a host of native windows would hear them: the last list of top-level
  // windows the window system gave. The headless screen shows them all on
  // its one screen either way; tests read the list.
  void ShowWindows(const std::vector<TopLevelWindow>& windows) override { m_windows = windows; }
  const std::vector<TopLevelWindow>& Windows() const { return m_windows; }
  // The whole screen unless a test gives a work area, as a desktop with
  // panels would.
  PixelRect WorkArea() override { return m_workArea.value_or(Host::WorkArea()); }
  void SetWorkArea(PixelRect area) { m_workArea = area; }

 private:
  kernel::ManualClockSource m_clock;
  Surface m_screen;
  std::deque<InputEvent> m_input;
  std::optional<std::uint32_t> m_waitUntil;
  std::function<bool()> m_feeder;
  std::string m_title;
  std::vector<std::string> m_cursorShapes;
  std::vector<PixelPoint> m_cursorMoves;
  std::vector<TopLevelWindow> m_windows;
  std::optional<PixelRect> m_workArea;
};

}  // namespace host
