// Settings under a kill: a child writes LocalZone into TELRA.INI over and
// over through the profile functions, as the program does when its main
// window closes, and is killed with SIGKILL at a random microsecond, a
// thousand times. After every kill the file must hold the whole old text or the
// whole new one: every other section, comment and line kept, never a
// broken or empty file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "testing/files/files.h"
#include "testing/files/temp_directory.h"
#include "tests/faults/telra_run.h"

namespace {

constexpr int kKills = 1000;

std::string SettingsText(const char* zone) {
  return std::string(
             "; written by hand\r\n[Colours]\r\nMap=blue\r\n\r\n[TelraClock]\r\nLocalZone=") +
         zone + "\r\n[Other]\r\nKey=a value kept across every write\r\n";
}

// Temporaries that a killed write left beside the file.
int RemoveLeftovers(const std::filesystem::path& directory) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".TELRA.INI.", 0) == 0) {
      std::filesystem::remove(entry.path());
      ++count;
    }
  }
  return count;
}

// What the child exits with when its timer cannot be set.
constexpr int kTimerRefused = 3;

// A one-shot timer `microseconds` from now. setitimer refuses a tv_usec
// of a second or more, which three slow writes (over 333 ms each) reach.
itimerval TimerAfter(long long microseconds) {
  constexpr long long kPerSecond = 1'000'000;
  itimerval timer{};
  timer.it_value.tv_sec = static_cast<time_t>(microseconds / kPerSecond);
  timer.it_value.tv_usec = static_cast<suseconds_t>(microseconds % kPerSecond);
  return timer;
}

TEST(SettingsUnderKill, TimersOfASecondAndMoreAreNormalised) {
  const struct {
    long long microseconds;
    time_t seconds;
    suseconds_t rest;
  } cases[] = {{1, 0, 1}, {999'999, 0, 999'999}, {1'000'000, 1, 0}, {3'400'001, 3, 400'001}};
  for (const auto& c : cases) {
    const itimerval timer = TimerAfter(c.microseconds);
    EXPECT_EQ(timer.it_value.tv_sec, c.seconds) << c.microseconds;
    EXPECT_EQ(timer.it_value.tv_usec, c.rest) << c.microseconds;
    EXPECT_EQ(timer.it_interval.tv_sec, 0);
    EXPECT_EQ(timer.it_interval.tv_usec, 0);
    // Taken (on the CPU-time timer, which this test never runs out), then
    // disarmed.
    EXPECT_EQ(::setitimer(ITIMER_VIRTUAL, &timer, nullptr), 0) << c.microseconds;
    const itimerval off{};
    ::setitimer(ITIMER_VIRTUAL, &off, nullptr);
  }
}

TEST(SettingsUnderKill, EveryKillLeavesTheOldOrTheNewFileWhole) {
  telra_testing::TempDirectory root;
  kernel::MachineConfig config;
  config.root = root.Path();
  ASSERT_TRUE(kernel::StartMachine(config));
  const std::filesystem::path file = root.Path() / "WINDOWS" / "TELRA.INI";
  const std::string oldText = SettingsText("  8");
  const std::string newText = SettingsText(" -5");

  // How long one write takes here, so the kills spread over whole writes.
  telra_testing::WriteFile(file, oldText);
  const auto started = std::chrono::steady_clock::now();
  constexpr int kTimedWrites = 20;
  for (int i = 0; i < kTimedWrites; ++i) {
    WritePrivateProfileString("TelraClock", "LocalZone", i % 2 ? "  8" : " -5", "TELRA.INI");
  }
  const auto perWrite = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - started) /
                        kTimedWrites;
  ASSERT_EQ(telra_testing::ReadFile(file), oldText);

  std::mt19937 random(20261220);
  std::uniform_int_distribution<long long> delay(1, std::max<long long>(3 * perWrite.count(), 50));
  int oldSeen = 0;
  int newSeen = 0;
  int leftovers = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const itimerval timer = TimerAfter(delay(random));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child's own timer delivers the kill wherever in a write it is;
      // nothing in this test waits for time to pass. A timer refused would
      // leave the child writing for ever: it ends at once instead.
      ::signal(SIGALRM, [](int) { ::raise(SIGKILL); });
      if (::setitimer(ITIMER_REAL, &timer, nullptr) != 0) ::_exit(kTimerRefused);
      for (int i = 0;; ++i) {
        WritePrivateProfileString("TelraClock", "LocalZone", i % 2 ? "  8" : " -5", "TELRA.INI");
      }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == kTimerRefused)
        << "setitimer refused " << timer.it_value.tv_sec << " s " << timer.it_value.tv_usec
        << " us";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    const std::string text = telra_testing::ReadFile(file);
    if (text == oldText) {
      ++oldSeen;
    } else if (text == newText) {
      ++newSeen;
    } else {
      FAIL() << "after kill " << kill << " TELRA.INI holds \"" << text << "\"";
    }
    leftovers += RemoveLeftovers(file.parent_path());
  }
  kernel::StopMachine();
  // Both values must have been met, or the kills did not land among writes.
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);
  std::cout << "one write " << perWrite.count() << " us; " << oldSeen << " old, " << newSeen
            << " new; " << leftovers << " temporaries left by killed writes\n";
}

}  // namespace
