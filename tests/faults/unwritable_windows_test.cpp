// Settings that the program cannot read or write, as the tests' root user
// really meets them: a file where the Windows directory should be, a
// read-only file system and a full one (a tmpfs of its own), and a table of
// machine roots whose TELRA.INI, Windows directory or home is unusable in
// another way. The program must start, run and close normally with exit
// code 0; where a settings file was there before, the failed write at the
// close must leave it as it was, with no temporary file beside it; and the
// user must be told: a line on standard error naming the file and the
// reason, and, when the user closed the clock, a box of its own.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "testing/files/files.h"
#include "testing/files/temp_directory.h"
#include "tests/faults/telra_run.h"

namespace {

namespace fs = std::filesystem;

// Start, let the clock tick, choose another zone in the setup dialog (so
// the close has something new to write: " -6") and close; then look at
// what shows (a box, if the settings could not be saved) and answer it.
std::string ChangeZoneAndEnd(const char* end) {
  return std::string(
             "wait 1500\n"
             "print windows\n"
             "menu 150\n"
             "key Tab\n"
             "key Home\n"
             "key Enter\n"
             "wait 1500\n"
             "print windows\n") +
         end +
         "\n"
         "wait 500\n"
         "print windows\n"
         "print controls @active\n"
         "key Enter\n";
}
const std::string kChangeZoneAndClose = ChangeZoneAndEnd("close @main");
constexpr const char* kOldSettings = "[TelraClock]\r\nLocalZone= -5\r\n";
constexpr const char* kNewSettings = "[TelraClock]\r\nLocalZone= -6\r\n";
constexpr const char* kNotSavedBox =
    "\"Kestrane Telra Clock \" 172 184 295 112 287 84 visible active\n"
    ".\n"
    "65535 static 16 16 255 16 \"Cannot save the settings in TELRA.INI.\"\n"
    "1 button 107 48 72 24 \"OK\"\n";

using faults::ReadLine;
using faults::Told;
using faults::WriteLine;

std::string RootLine(const fs::path& path, const std::string& problem) {
  return "telra: cannot make the machine's files: " + path.string() + ": " + problem;
}

bool ShowedTheBox(const faults::TelraRun& run) {
  return run.output.find(kNotSavedBox) != std::string::npos;
}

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
  const faults::TelraRun run = faults::RunTelra(TELRA_EXECUTABLE, root, kChangeZoneAndClose);
  ExpectRanAndClosed(run);
  EXPECT_EQ(telra_testing::ReadFile(root / "WINDOWS"), "not a directory\r\n");
  EXPECT_EQ(Told(run.output), (std::vector<std::string>{
                                  RootLine(root / "WINDOWS" / "SYSTEM", "Not a directory"),
                                  WriteLine(root / "WINDOWS" / "TELRA.INI", "Not a directory")}));
  EXPECT_TRUE(ShowedTheBox(run)) << run.output;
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
  const faults::TelraRun run = faults::RunTelra(TELRA_EXECUTABLE, m_root, kChangeZoneAndClose);
  ExpectRanAndClosed(run);
  EXPECT_EQ(telra_testing::ReadFile(m_windows / "TELRA.INI"), kNewSettings);
  EXPECT_EQ(Told(run.output), std::vector<std::string>{});
  EXPECT_FALSE(ShowedTheBox(run)) << run.output;
}

TEST_F(MountedWindowsDirectory, ReadOnly) {
  ASSERT_TRUE(m_mount.MakeReadOnly()) << std::strerror(errno);
  const faults::TelraRun run = faults::RunTelra(TELRA_EXECUTABLE, m_root, kChangeZoneAndClose);
  ExpectRanAndClosed(run);
  ExpectOnlyTheOldSettings(m_windows);
  EXPECT_EQ(
      Told(run.output),
      (std::vector<std::string>{WriteLine(m_windows / "TELRA.INI", "Read-only file system")}));
  EXPECT_TRUE(ShowedTheBox(run)) << run.output;
}

TEST_F(MountedWindowsDirectory, Full) {
  // Fill every block that is left, so even a small temporary file fails.
  {
    std::ofstream filler(m_windows / "FILLER", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler; ++i)
      filler.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  const faults::TelraRun run = faults::RunTelra(TELRA_EXECUTABLE, m_root, kChangeZoneAndClose);
  ExpectRanAndClosed(run);
  ExpectOnlyTheOldSettings(m_windows);
  EXPECT_EQ(
      Told(run.output),
      (std::vector<std::string>{WriteLine(m_windows / "TELRA.INI", "No space left on device")}));
  EXPECT_TRUE(ShowedTheBox(run)) << run.output;
}

// A machine root for one row of the table: made ready by one normal run
// (its WINDOWS and SYSTEM directories, WIN.INI) and given the old settings,
// then spoiled by the row.
struct SettingsRoot {
  fs::path base;         // the test's own directory
  fs::path machineRoot;  // where the program keeps its files in this row
  fs::path Settings() const { return machineRoot / "WINDOWS" / "TELRA.INI"; }
  faults::TelraRunOptions options;
};

struct SettingsRootCase {
  const char* name;
  std::function<void(SettingsRoot&)> spoil;
  // Runs without root's override of file permissions, as a user would.
  bool asUser;
  // The reasons told, "" for none: at start, that the machine's files
  // cannot be made and that TELRA.INI cannot be read; at the close, that it
  // cannot be written.
  const char* rootProblem;
  const char* readProblem;
  const char* writeProblem;
  // The box after the user's close; the session's end waits for nobody.
  bool box;
  std::function<void(const SettingsRoot&)> expectAfter;
  const char* end = "close @main";
};

std::ostream& operator<<(std::ostream& out, const SettingsRootCase& c) { return out << c.name; }

void ExpectTheOldSettings(const SettingsRoot& at) {
  EXPECT_EQ(telra_testing::ReadFile(at.Settings()), kOldSettings);
  ExpectOnlyTheOldSettings(at.Settings().parent_path());
}

// The program's machine root below an unwritable HOME or XDG_CONFIG_HOME.
void UnderUnwritable(SettingsRoot& at, const char* variable) {
  const fs::path home = at.base / "home";
  const fs::path config = at.base / "config";
  fs::create_directories(home);
  fs::create_directories(config);
  at.options.root.clear();
  at.options.environment = {{"HOME", home.string()}, {"XDG_CONFIG_HOME", std::nullopt}};
  if (std::string(variable) == "XDG_CONFIG_HOME") {
    at.options.environment.back().second = config.string();
    at.machineRoot = config / "kestrane-telra";
    fs::permissions(config, fs::perms(0555));
  } else {
    at.machineRoot = home / ".config" / "kestrane-telra";
    fs::permissions(home, fs::perms(0555));
  }
}

void ExpectNothingMadeUnderTheHome(const SettingsRoot& at) {
  EXPECT_TRUE(fs::is_empty(at.base / "home"));
  EXPECT_TRUE(fs::is_empty(at.base / "config"));
}

const SettingsRootCase kSettingsRoots[] = {
    {"a_directory",
     [](SettingsRoot& at) {
       fs::remove(at.Settings());
       fs::create_directory(at.Settings());
     },
     false, "", "Is a directory", "Is a directory", true,
     [](const SettingsRoot& at) { EXPECT_TRUE(fs::is_directory(at.Settings())); }},
    {"a_fifo",
     [](SettingsRoot& at) {
       fs::remove(at.Settings());
       ASSERT_EQ(::mkfifo(at.Settings().c_str(), 0600), 0);
     },
     false, "", "not a regular file", "not a regular file", true,
     [](const SettingsRoot& at) { EXPECT_TRUE(fs::is_fifo(at.Settings())); }},
    {"a_looping_link",
     [](SettingsRoot& at) {
       fs::remove(at.Settings());
       fs::create_symlink("LOOP.INI", at.Settings());
       fs::create_symlink("TELRA.INI", at.Settings().parent_path() / "LOOP.INI");
     },
     false, "", "Too many levels of symbolic links", "Too many levels of symbolic links", true,
     [](const SettingsRoot& at) { EXPECT_EQ(fs::read_symlink(at.Settings()), "LOOP.INI"); }},
    // Refused whole, as a profile too large to be one: zone 8 is shown,
    // the user is told so at start, and the close does not put a small
    // file in place of the big one (the box says the settings were not
    // saved).
    {"over_a_megabyte",
     [](SettingsRoot& at) { fs::resize_file(at.Settings(), std::size_t{1024} * 1024 + 1); }, false,
     "", "larger than 1048576 bytes", "larger than 1048576 bytes", true,
     [](const SettingsRoot& at) {
       EXPECT_EQ(fs::file_size(at.Settings()), std::size_t{1024} * 1024 + 1);
       EXPECT_EQ(telra_testing::ReadFile(at.Settings()).substr(0, 29), kOldSettings);
     }},
    {"unreadable", [](SettingsRoot& at) { fs::permissions(at.Settings(), fs::perms::none); }, true,
     "", "Permission denied", "Permission denied", true,
     [](const SettingsRoot& at) {
       EXPECT_EQ(fs::status(at.Settings()).permissions(), fs::perms::none);
       fs::permissions(at.Settings(), fs::perms(0644));
       ExpectTheOldSettings(at);
     }},
    {"a_read_only_folder",
     [](SettingsRoot& at) { fs::permissions(at.Settings().parent_path(), fs::perms(0555)); }, true,
     "", "", "Permission denied", true, ExpectTheOldSettings},
    // Read-only stays read-only for root too, as on Windows.
    {"a_read_only_file", [](SettingsRoot& at) { fs::permissions(at.Settings(), fs::perms(0444)); },
     false, "", "", "the file is read-only", true,
     [](const SettingsRoot& at) {
       EXPECT_EQ(fs::status(at.Settings()).permissions(), fs::perms(0444));
       ExpectTheOldSettings(at);
     }},
    {"a_read_only_file_at_the_sessions_end",
     [](SettingsRoot& at) { fs::permissions(at.Settings(), fs::perms(0444)); }, false, "", "",
     "the file is read-only", false, ExpectTheOldSettings, "endsession"},
    // As dotfile managers make it: the file it points to takes the zone
    // and the link stays.
    {"a_link_to_a_dotfile",
     [](SettingsRoot& at) {
       telra_testing::WriteFile(at.base / "dotfiles" / "TELRA.INI", kOldSettings);
       fs::remove(at.Settings());
       fs::create_symlink(at.base / "dotfiles" / "TELRA.INI", at.Settings());
     },
     false, "", "", "", false,
     [](const SettingsRoot& at) {
       EXPECT_TRUE(fs::is_symlink(at.Settings()));
       EXPECT_EQ(telra_testing::ReadFile(at.base / "dotfiles" / "TELRA.INI"), kNewSettings);
     }},
    {"home_unwritable", [](SettingsRoot& at) { UnderUnwritable(at, "HOME"); }, true,
     "Permission denied", "", "No such file or directory", true, ExpectNothingMadeUnderTheHome},
    {"xdg_config_home_unwritable", [](SettingsRoot& at) { UnderUnwritable(at, "XDG_CONFIG_HOME"); },
     true, "Permission denied", "", "No such file or directory", true,
     ExpectNothingMadeUnderTheHome},
};

// Gives the owner back every permission under `directory`, so the test's
// directory can be removed by an ordinary user too.
void MakeRemovable(const fs::path& directory) {
  fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add);
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(directory, error);
       entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (!entry->is_symlink()) {
      fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
  }
}

class SettingsRootTest : public testing::TestWithParam<SettingsRootCase> {
 protected:
  void TearDown() override { MakeRemovable(m_temp.Path()); }
  telra_testing::TempDirectory m_temp;
};

TEST_P(SettingsRootTest, EndsNormallyKeepsWhatWasThereAndTellsTheUser) {
  const SettingsRootCase& c = GetParam();
  if (c.asUser && !faults::CanRunWithoutOverride()) {
    GTEST_SKIP() << "root here cannot give up its override of file permissions";
  }
  SettingsRoot at;
  at.base = m_temp.Path();
  at.machineRoot = at.base / "root";
  at.options.root = at.machineRoot;
  at.options.scriptFile = at.base / "script";
  at.options.withoutPermissionOverride = c.asUser;
  const faults::TelraRun first =
      faults::RunTelra(TELRA_EXECUTABLE, at.machineRoot, "wait 100\nclose @main\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  telra_testing::WriteFile(at.Settings(), kOldSettings);
  c.spoil(at);

  const faults::TelraRun run =
      faults::RunTelra(TELRA_EXECUTABLE, ChangeZoneAndEnd(c.end), at.options);
  ExpectRanAndClosed(run);
  std::vector<std::string> told;
  if (*c.rootProblem)
    told.push_back(RootLine(at.Settings().parent_path() / "SYSTEM", c.rootProblem));
  if (*c.readProblem) told.push_back(ReadLine(at.Settings(), c.readProblem));
  if (*c.writeProblem) told.push_back(WriteLine(at.Settings(), c.writeProblem));
  EXPECT_EQ(Told(run.output), told) << run.output;
  EXPECT_EQ(ShowedTheBox(run), c.box) << run.output;
  c.expectAfter(at);
}

INSTANTIATE_TEST_SUITE_P(EveryWayToSpoilIt, SettingsRootTest, testing::ValuesIn(kSettingsRoots),
                         [](const testing::TestParamInfo<SettingsRootCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
