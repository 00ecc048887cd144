// The emulated machine: its first run, what it reports about itself, the
// search along a list and the libraries.
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/kernel/kernel.h"
#include "platform/kernel/module_registry.h"
#include "testing/files/files.h"
#include "testing/files/scoped_environment.h"
#include "testing/files/temp_directory.h"
#include "testing/files/temp_machine.h"

namespace kernel {
namespace {

using telra_testing::ReadFile;
using telra_testing::TempMachine;
using telra_testing::WriteFile;
namespace fs = std::filesystem;

// The file a library loads from, freed again; empty when it does not load.
std::string LoadedFrom(const char* library) {
  const HINSTANCE module = LoadLibrary(library);
  if (module.value < HINSTANCE_ERROR) return "";
  char path[64] = {};
  GetModuleFileName(module, path, sizeof path);
  FreeLibrary(module);
  return path;
}

// Where the settings go without --root: never below the current directory,
// even when a service manager or cron starts the program without HOME.
TEST(Machine, DefaultRootIsXdgConfigHomeThenHomeThenThePasswordDatabasesHome) {
  const passwd* entry = ::getpwuid(::getuid());
  const fs::path fromDatabase =
      entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/'
          ? fs::path(entry->pw_dir) / ".config" / "kestrane-telra"
          : fs::path();
  struct Case {
    const char* xdgConfigHome;
    const char* home;
    fs::path root;
  };
  const Case cases[] = {
      {"/srv/config", "/home/ann", "/srv/config/kestrane-telra"},
      {nullptr, "/home/ann", "/home/ann/.config/kestrane-telra"},
      {"", "/home/ann", "/home/ann/.config/kestrane-telra"},
      {"config", "/home/ann", "/home/ann/.config/kestrane-telra"},  // not absolute: not used
      {nullptr, nullptr, fromDatabase},
      {nullptr, "", fromDatabase},
      {nullptr, "ann", fromDatabase},
      {"/srv/config", nullptr, "/srv/config/kestrane-telra"},
  };
  for (const Case& c : cases) {
    telra_testing::ScopedEnvironment environment;
    const auto valueOf = [](const char* value) {
      return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    environment.Set("XDG_CONFIG_HOME", valueOf(c.xdgConfigHome));
    environment.Set("HOME", valueOf(c.home));
    EXPECT_EQ(DefaultMachineRoot(), c.root)
        << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(Machine, ARootThatCannotBeMadeIsToldAndStillGivesAMachine) {
  telra_testing::TempDirectory temp;
  const fs::path root = temp.Path() / "root";
  WriteFile(root, "a file where the root should be");
  MachineConfig config;
  config.root = root;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(StartMachine(config));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "telra: cannot make the machine's files: " + (root / "WINDOWS" / "SYSTEM").string() +
                ": Not a directory\n");
  EXPECT_EQ(CurrentMachine().WindowsDirectory(), "C:\\WINDOWS");
  EXPECT_EQ(ReadFile(root), "a file where the root should be");
  StopMachine();
}

TEST(Machine, FirstRunMakesWindowsDirectoryAndKeepsWhatIsThere) {
  TempMachine machine;
  ASSERT_TRUE(machine.Started());
  EXPECT_TRUE(fs::is_directory(machine.Windows() / "SYSTEM"));
  EXPECT_TRUE(fs::is_empty(machine.Windows() / "SYSTEM")) << "its libraries are the machine's own";
  EXPECT_NE(ReadFile(machine.Windows() / "WIN.INI").find("[intl]"), std::string::npos);

  WriteFile(machine.Windows() / "WIN.INI", "[intl]\nsTime=.\n");
  ASSERT_TRUE(StartMachine(CurrentMachine().Config()));
  EXPECT_EQ(ReadFile(machine.Windows() / "WIN.INI"), "[intl]\nsTime=.\n");
}

// Under the portable locale the user's machine writes the first WIN.INI
// that every machine writes.
TEST(Machine, FirstWinIniUnderTheCLocaleHasTheUnitedStatesSettings) {
  telra_testing::ScopedEnvironment environment;
  environment.Set("LC_ALL", "C");
  for (const bool fromLocale : {false, true}) {
    MachineConfig config;
    config.intlFromHostLocale = fromLocale;
    TempMachine machine(config);
    EXPECT_EQ(ReadFile(machine.Windows() / "WIN.INI"),
              "[windows]\r\nBeep=yes\r\nDoubleClickSpeed=452\r\n\r\n[intl]\r\niCountry=1\r\n"
              "sCountry=United States\r\nsTime=:\r\nsDate=/\r\ns1159=AM\r\ns2359=PM\r\n"
              "sShortDate=MM/dd/yy\r\nsLongDate=dddd, MMMM dd, yyyy\r\n")
        << fromLocale;
  }
}

// Windows 3.1 ships the common dialogs in its system directory, 3.0 does
// not; neither writes a file for them.
TEST(Machine, OnlyWindows31ProvidesTheCommonDialogs) {
  TempMachine machine;
  RegisterBuiltinModule("COMMDLG.DLL", {});
  char found[80];
  EXPECT_EQ(SearchFileOnPath("COMMDLG.DLL", "C:\\WINDOWS\\SYSTEM", found, sizeof found), 29);
  EXPECT_STREQ(found, "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL");
  EXPECT_EQ(SearchFileOnPath("commdlg.dll", "C:\\WINDOWS", found, sizeof found), 0)
      << "in the system directory only";
  EXPECT_EQ(LoadedFrom("COMMDLG.DLL"), "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL");
  EXPECT_FALSE(fs::exists(machine.Windows() / "SYSTEM" / "COMMDLG.DLL"));

  MachineConfig config = CurrentMachine().Config();
  config.version = WindowsVersion::Win30;
  ASSERT_TRUE(StartMachine(config));
  EXPECT_EQ(LOWORD(GetVersion()), 0x0003);
  EXPECT_EQ(SearchFileOnPath("COMMDLG.DLL", "C:\\WINDOWS\\SYSTEM", found, sizeof found), 0);
  EXPECT_EQ(LoadLibrary("COMMDLG.DLL"), HINSTANCE(2));
}

// A library the user put into the system directory is theirs: no version
// removes or replaces it, and both load it.
TEST(Machine, AUsersLibraryFileOutlivesRunsOfBothVersions) {
  TempMachine machine;
  RegisterBuiltinModule("COMMDLG.DLL", {});
  const fs::path file = machine.Windows() / "SYSTEM" / "COMMDLG.DLL";
  const std::string bytes = "MZ the user's copy";
  WriteFile(file, bytes);
  MachineConfig config = CurrentMachine().Config();
  for (const WindowsVersion version : {WindowsVersion::Win31, WindowsVersion::Win30,
                                       WindowsVersion::Win31, WindowsVersion::Win30}) {
    config.version = version;
    ASSERT_TRUE(StartMachine(config));
    EXPECT_EQ(LoadedFrom("COMMDLG.DLL"), "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL");
    EXPECT_EQ(ReadFile(file), bytes);
  }
}

// A Windows 3.0 program could ship the library beside itself; whatever the
// file holds, the built-in module stands in for it.
TEST(Machine, LoadLibraryFindsTheLibraryBesideTheProgram) {
  TempMachine machine;
  RegisterBuiltinModule("COMMDLG.DLL", {});
  MachineConfig config = CurrentMachine().Config();
  config.version = WindowsVersion::Win30;
  config.currentDirectory = "C:\\";
  ASSERT_TRUE(StartMachine(config));
  WriteFile(machine.Program() / "commdlg.dll", "MZ shipped with the program");
  EXPECT_EQ(LoadedFrom("COMMDLG"), "C:\\TELRA\\COMMDLG.DLL");
}

TEST(Machine, ReportsVersionDirectoriesAndEnvironment) {
  TempMachine machine;
  EXPECT_EQ(LOWORD(GetVersion()), 0x0A03);
  EXPECT_EQ(HIWORD(GetVersion()), 0x0500);

  char buffer[144];
  EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 10);
  EXPECT_STREQ(buffer, "C:\\WINDOWS");
  EXPECT_EQ(GetSystemDirectory(buffer, sizeof buffer), 17);
  EXPECT_STREQ(buffer, "C:\\WINDOWS\\SYSTEM");
  EXPECT_EQ(GetSystemDirectory(buffer, 5), 18) << "the size needed";
  EXPECT_EQ(GetCurrentDirectory(sizeof buffer, buffer), 8u);
  EXPECT_STREQ(buffer, "C:\\TELRA");
  EXPECT_EQ(GetEnvironmentVariable("path", buffer, sizeof buffer), 17u);
  EXPECT_STREQ(buffer, "C:\\WINDOWS;C:\\DOS");
  EXPECT_EQ(GetEnvironmentVariable("TEMP", buffer, sizeof buffer), 0u);
  EXPECT_STREQ(GetDOSEnvironment(), "PATH=C:\\WINDOWS;C:\\DOS");
}

TEST(Machine, ModuleFileNameIsCutToTheSizeGiven) {
  TempMachine machine;
  char buffer[64];
  EXPECT_EQ(GetModuleFileName(ProgramInstance(), buffer, sizeof buffer), 18);
  EXPECT_STREQ(buffer, "C:\\TELRA\\TELRA.EXE");
  EXPECT_EQ(GetModuleFileName(ProgramInstance(), buffer, 9), 8);
  EXPECT_STREQ(buffer, "C:\\TELRA");
  EXPECT_EQ(GetModuleFileName(HINSTANCE{}, buffer, sizeof buffer), 0);
  EXPECT_EQ(GetModuleFileName(HINSTANCE(0x7777), buffer, sizeof buffer), 0);
}

TEST(Machine, SearchAlongListSkipsDirectories) {
  TempMachine machine;
  RegisterBuiltinModule("COMMDLG.DLL", {});
  fs::create_directories(machine.Program() /
                         "Commdlg.dll");  // a directory of that name comes first
  fs::create_directories(machine.Root() / "EMPTY");
  char found[80];
  EXPECT_EQ(
      SearchFileOnPath("COMMDLG.DLL", "C:\\EMPTY; C:\\NOWHERE;;C:\\WINDOWS;C:\\WINDOWS\\SYSTEM",
                       found, sizeof found),
      29);
  EXPECT_STREQ(found, "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL");
  EXPECT_EQ(SearchFileOnPath("COMMDLG.DLL", "C:\\EMPTY;C:\\WINDOWS", found, sizeof found), 0);

  WriteFile(machine.Program() / "telravga.bmp", "BM");
  EXPECT_EQ(SearchFileOnPath("TELRAVGA.BMP", "", found, sizeof found), 21);
  EXPECT_STREQ(found, "C:\\TELRA\\TELRAVGA.BMP");
}

void ChooseFontStandIn() {}

TEST(Machine, LoadLibraryAnswersWithTheBuiltinModules) {
  TempMachine machine;
  RegisterBuiltinModule("commdlg.dll", {{"ChooseFont", &ChooseFontStandIn}});

  const HINSTANCE library = LoadLibrary("COMMDLG.DLL");
  ASSERT_GE(library.value, HINSTANCE_ERROR);
  EXPECT_EQ(GetProcAddress(library, "choosefont"), &ChooseFontStandIn);
  EXPECT_EQ(GetProcAddress(library, "CHOOSECOLOR"), nullptr);
  EXPECT_EQ(GetProcAddress(library, reinterpret_cast<LPCSTR>(std::uintptr_t{1})), nullptr);
  char path[64];
  GetModuleFileName(library, path, sizeof path);
  EXPECT_STREQ(path, "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL");

  const HINSTANCE again = LoadLibrary("commdlg");
  EXPECT_EQ(again, library);
  FreeLibrary(again);
  EXPECT_EQ(GetProcAddress(library, "CHOOSEFONT"), &ChooseFontStandIn) << "one use left";
  FreeLibrary(library);
  EXPECT_EQ(GetProcAddress(library, "CHOOSEFONT"), nullptr) << "a freed module's handle is stale";
  EXPECT_EQ(LoadedModuleCount(), 0u);

  WriteFile(machine.Program() / "FAKE.DLL", "MZ not ours");
  EXPECT_EQ(LoadLibrary("FAKE.DLL"), HINSTANCE(11));
  EXPECT_EQ(LoadLibrary("ABSENT.DLL"), HINSTANCE(2));
  EXPECT_EQ(LoadLibrary(nullptr), HINSTANCE(2));
}

}  // namespace
}  // namespace kernel
