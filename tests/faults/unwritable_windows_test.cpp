// A Windows directory that cannot be written, as the tests' root user
// really meets it: a file where the directory should be, a read-only
// file system, and a full one. The program must start, run and close
// normally with exit code 0; where a settings file was there before, the
// failed write at the close must leave it as it was, with no temporary
// file beside it.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "testing/files/files.h"
#include "testing/files/temp_directory.h"
#include "tests/faults/telra_run.h"

namespace {

namespace fs = std::filesystem;

// Start, let the clock tick, choose another zone in the setup dialog (so
// the close has something new to write) and close.
constexpr const char* kChangeZoneAndClose =
    "wait 1500\n"
    "print windows\n"
    "menu 150\n"
    "key Tab\n"
    "key Home\n"
    "key Enter\n"
    "wait 1500\n"
    "print windows\n"
    "close @main\n";
constexpr const char* kOldSettings = "[TelraClock]\r\nLocalZone= -5\r\n";

// A small tmpfs over a directory for one test, detached at its end.
class TmpfsMount {
 public:
  explicit TmpfsMount(const fs::path& where) : m_where(where) {
    fs::create_directories(where);
    m_mounted = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!m_mounted) m_error = std::strerror(errno);
  }
  ~TmpfsMount() {
    if (m_mounted) ::umount2(m_where.c_str(), MNT_DETACH);
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;
  bool Mounted() const { return m_mounted; }
  const std::string& Error() const { return m_error; }
  bool MakeReadOnly() {
    return ::mount("tmpfs", m_where.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
  }

 private:
  fs::path m_where;
  bool m_mounted = false;
  std::string m_error;
};

void ExpectRanAndClosed(const faults::TelraRun& run) {
  ASSERT_FALSE(run.timedOut) << run.output;
  ASSERT_EQ(run.signal, 0) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\"Kestrane Telra Clock - Tuesday, 2/27/96  9:00:0"), std::string::npos)
      << run.output;
}

void ExpectOnlyTheOldSettings(const fs::path& windows) {
  EXPECT_EQ(telra_testing::ReadFile(windows / "TELRA.INI"), kOldSettings);
  for (const auto& entry : fs::directory_iterator(windows)) {
    EXPECT_EQ(entry.path().filename().string().rfind(".TELRA.INI", 0), std::string::npos)
        << entry.path();
  }
}

TEST(UnwritableWindowsDirectory, AFileWhereTheDirectoryShouldBe) {
  telra_testing::TempDirectory temp;
  const fs::path root = temp.Path() / "root";
  fs::create_directories(root);
  telra_testing::WriteFile(root / "WINDOWS", "not a directory\r\n");
  ExpectRanAndClosed(faults::RunTelra(TELRA_EXECUTABLE, root, kChangeZoneAndClose));
  EXPECT_EQ(telra_testing::ReadFile(root / "WINDOWS"), "not a directory\r\n");
}

// A machine root whose WINDOWS directory is a tmpfs, made ready by one
// normal run and holding the old settings.
class MountedWindowsDirectory : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_root);
    if (!m_mount.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << m_mount.Error();
    const faults::TelraRun first =
        faults::RunTelra(TELRA_EXECUTABLE, m_root, "wait 100\nclose @main\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    telra_testing::WriteFile(m_windows / "TELRA.INI", kOldSettings);
  }

  telra_testing::TempDirectory m_temp;
  fs::path m_root = m_temp.Path() / "root";
  fs::path m_windows = m_root / "WINDOWS";
  TmpfsMount m_mount{m_windows};
};

// The control: writable, the same run does replace the old settings.
TEST_F(MountedWindowsDirectory, WritableTakesTheNewZone) {
  ExpectRanAndClosed(faults::RunTelra(TELRA_EXECUTABLE, m_root, kChangeZoneAndClose));
  const std::string settings = telra_testing::ReadFile(m_windows / "TELRA.INI");
  EXPECT_NE(settings, kOldSettings);
  EXPECT_NE(settings.find("[TelraClock]\r\nLocalZone="), std::string::npos) << settings;
}

TEST_F(MountedWindowsDirectory, ReadOnly) {
  ASSERT_TRUE(m_mount.MakeReadOnly()) << std::strerror(errno);
  ExpectRanAndClosed(faults::RunTelra(TELRA_EXECUTABLE, m_root, kChangeZoneAndClose));
  ExpectOnlyTheOldSettings(m_windows);
}

TEST_F(MountedWindowsDirectory, Full) {
  // Fill every block that is left, so even a small temporary file fails.
  {
    std::ofstream filler(m_windows / "FILLER", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler; ++i)
      filler.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  ExpectRanAndClosed(faults::RunTelra(TELRA_EXECUTABLE, m_root, kChangeZoneAndClose));
  ExpectOnlyTheOldSettings(m_windows);
}

}  // namespace
